#!/usr/bin/env python3
"""Hostile clients of the query service on 127.0.0.1 (used by run-hostile.sh).

hostile_clients.py PORT hold SLOW IDLE   keeps SLOW clients sending a header one byte every
                                         4 s and IDLE connected sockets that send nothing,
                                         reconnecting any the server closes, until killed
hostile_clients.py PORT chunked BYTES    posts a chunked body of BYTES bytes as fast as it can
hostile_clients.py PORT longline BYTES   sends a request line of BYTES bytes
The last two print how many bytes the server took before it answered or closed.
"""
import selectors
import socket
import sys
import time

HEADER = b"POST /shujuku/zororardata.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + b"a" * 4096


def connect(port):
    s = socket.create_connection(("127.0.0.1", port))
    s.setblocking(False)
    return s


def hold(port, slow, idle):
    sel = selectors.DefaultSelector()
    clients = {}  # socket -> ("slow", position) or ("idle", 0)

    def add(kind):
        try:
            s = connect(port)
        except ConnectionRefusedError:  # the service has stopped: so do the clients
            sys.exit(0)
        clients[s] = [kind, 0]
        sel.register(s, selectors.EVENT_READ)

    for _ in range(slow):
        add("slow")
    for _ in range(idle):
        add("idle")
    next_byte = time.monotonic()
    while True:
        for key, _ in sel.select(timeout=0.5):
            s = key.fileobj
            try:
                data = s.recv(65536)
            except OSError:
                data = b""
            if not data:  # closed by the server: replace it
                kind = clients.pop(s)[0]
                sel.unregister(s)
                s.close()
                add(kind)
        if time.monotonic() >= next_byte:
            next_byte += 4
            for s, state in list(clients.items()):
                if state[0] == "slow":
                    try:
                        s.send(HEADER[state[1] % len(HEADER):][:1])
                        state[1] += 1
                    except OSError:
                        pass


def flood(port, first, piece, total):
    s = socket.create_connection(("127.0.0.1", port))
    sent = 0
    try:
        s.sendall(first)
        while sent < total:
            s.sendall(piece)
            sent += len(piece)
    except OSError:
        pass
    s.settimeout(5)
    try:
        reply = s.recv(200).split(b"\r\n")[0].decode(errors="replace")
    except OSError:
        reply = "(closed)"
    print(f"sent {sent} bytes before the server stopped reading; reply: {reply or '(closed)'}")


def main():
    port, mode = int(sys.argv[1]), sys.argv[2]
    if mode == "hold":
        hold(port, int(sys.argv[3]), int(sys.argv[4]))
    elif mode == "chunked":
        chunk = b"a" * 65536
        flood(port, b"POST /shujuku/zororardata.asp HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
              b"10000\r\n" + chunk + b"\r\n", int(sys.argv[3]))
    elif mode == "longline":
        flood(port, b"POST /shujuku/zororardata.asp?", b"a" * 65536, int(sys.argv[3]))


if __name__ == "__main__":
    main()
