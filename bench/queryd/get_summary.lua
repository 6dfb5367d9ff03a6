-- wrk script: plain GET, the same summary lines as post_body.lua.
function done(summary, latency, requests)
  local errors = summary.errors
  io.write(string.format("requests: %d in %.1f s\n", summary.requests, summary.duration / 1e6))
  io.write(string.format("requests/s: %.1f\n", summary.requests / (summary.duration / 1e6)))
  io.write(string.format("latency p50: %.2f ms, p99: %.2f ms\n",
                         latency:percentile(50) / 1000, latency:percentile(99) / 1000))
  io.write(string.format("errors: connect %d, read %d, write %d, status %d, timeout %d\n",
                         errors.connect, errors.read, errors.write, errors.status, errors.timeout))
end
