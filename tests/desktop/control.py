"""Lets a program in another language drive its desktop through a socket.

A connection carries one line {"call": "reader.touch", "args": ["right"]}, and gets one line {"result": ...} or
{"error": "..."}. A member that is no method, such as "password", answers with its value.
"""

import functools
import json
import socketserver
import threading


def serve(desktop, path):
    """Answers at `path` until the process ends."""

    class Connection(socketserver.StreamRequestHandler):
        def handle(self):
            try:
                request = json.loads(self.rfile.readline())
                member = functools.reduce(getattr, request["call"].split("."), desktop)
                answer = {"result": member(*request.get("args", [])) if callable(member) else member}
            except Exception as error:
                answer = {"error": f"{type(error).__name__}: {error}"}
            self.wfile.write(json.dumps(answer, default=str).encode() + b"\n")

    server = socketserver.ThreadingUnixStreamServer(path, Connection)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
