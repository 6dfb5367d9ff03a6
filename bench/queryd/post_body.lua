-- wrk script: posts the request body in the file named by BODY_FILE to the query script.
-- With CHECK_REPLIES=1 it also counts the replies that come back empty (refused or failed);
-- that makes wrk hand every reply body to Lua, which costs wrk itself more than the server
-- takes for a large reply, so the throughput runs leave it off and check a reply apart.
local file = assert(io.open(os.getenv("BODY_FILE"), "rb"))
local body = file:read("*a")
file:close()

local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  empty = 0
  request_text = wrk.format("POST", "/shujuku/zororardata.asp",
                            { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

function request()
  return request_text
end

if os.getenv("CHECK_REPLIES") == "1" then
  function response(status, headers, reply)
    if status ~= 200 or #reply == 0 then
      empty = empty + 1
    end
  end
end

function done(summary, latency, requests)
  local empty_total = 0
  for _, thread in ipairs(threads) do
    empty_total = empty_total + thread:get("empty")
  end
  local errors = summary.errors
  io.write(string.format("requests: %d in %.1f s\n", summary.requests, summary.duration / 1e6))
  io.write(string.format("requests/s: %.1f\n", summary.requests / (summary.duration / 1e6)))
  io.write(string.format("latency p50: %.2f ms, p99: %.2f ms\n",
                         latency:percentile(50) / 1000, latency:percentile(99) / 1000))
  io.write(string.format("errors: connect %d, read %d, write %d, status %d, timeout %d; empty replies %d\n",
                         errors.connect, errors.read, errors.write, errors.status, errors.timeout, empty_total))
end
