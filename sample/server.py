"""An HTTP server on loopback. As a proxy it forwards nothing: it answers for every host itself, also behind TLS."""

import socket
import socketserver
import sys
import threading
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler
from typing import Callable
from urllib.parse import urlsplit


@dataclass
class Request:
    method: str
    url: str
    headers: dict  # The names are in lower case.
    body: bytes

    @property
    def address(self):
        return urlsplit(self.url)


@dataclass
class Response:
    body: bytes = b""
    status: int = 200
    headers: dict = field(default_factory=dict)  # None as a value leaves a header out.
    before_closing: Callable = lambda connection: None


class Server(socketserver.ThreadingTCPServer):
    """`respond` turns a Request into a Response, or into None to hang up. `secure` gives the TLS context of a host."""

    daemon_threads = True
    request_queue_size = 128

    def __init__(self, respond, secure=None):
        super().__init__(("127.0.0.1", 0), _Connection)
        self.respond = respond
        self.secure = secure
        self.url = f"http://127.0.0.1:{self.server_address[1]}"
        self._thread = threading.Thread(target=self._accept, daemon=True)
        self._thread.start()

    def close(self):
        self.socket.shutdown(socket.SHUT_RDWR)
        self._thread.join()
        self.server_close()

    def handle_error(self, request, client_address):
        # A browser hangs up whenever it likes.
        if not isinstance(sys.exception(), OSError):
            super().handle_error(request, client_address)

    # serve_forever() polls, and so takes up to half a second to stop.
    def _accept(self):
        while True:
            try:
                self.process_request(*self.get_request())
            except OSError:
                return


class _Connection(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    origin = ""

    def do_CONNECT(self):
        self.send_response(200)
        self.end_headers()
        self.origin = "https://" + self.path.removesuffix(":443")
        self.finish()
        context = self.server.secure(urlsplit(self.origin).hostname)
        with context.wrap_socket(self.request, server_side=True) as self.request:
            self.setup()
            self.handle_one_request()
        self.close_connection = True

    def do_GET(self):
        self.close_connection = True
        headers = {name.lower(): value for name, value in self.headers.items()}
        body = self.rfile.read(int(headers.get("content-length", 0)))
        response = self.server.respond(Request(self.command, self.origin + self.path, headers, body))
        if response is None:
            return
        self.send_response(response.status)
        for name, value in {"Content-Length": len(response.body), "Connection": "close", **response.headers}.items():
            if value is not None:
                self.send_header(name, str(value))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(response.body)
        response.before_closing(self.request)

    do_HEAD = do_POST = do_PUT = do_OPTIONS = do_GET

    def log_message(self, *_):
        pass
