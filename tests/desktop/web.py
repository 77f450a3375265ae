"""The whole web, on loopback: the sample's sites, and whatever a test serves on any host."""

import base64
import mimetypes
import threading
from dataclasses import replace
from urllib.parse import urlsplit

from sample import sites
from sample.authority import Authority
from sample.server import Response, Server

from .page import Page
from .remote import Remote, with_script


class Web:
    def __init__(self, session, ui, scripts_pages):
        self._ui = ui
        self._scripts_pages = scripts_pages
        self._remote = Remote()
        self._authority = Authority()
        self._strangers = {}
        self._responses = {}
        self._holds = {}
        self._requests = []
        self._is_down = False
        self._server = Server(self._respond, lambda host: self._strangers.get(host, self._authority).context(host))
        self.certificates = session.write("certificates.crt", self._authority.certificate.decode())
        session.environment.update(GIO_USE_PROXY_RESOLVER="libproxy", https_proxy=self._server.url,
                                   http_proxy=self._server.url, no_proxy="127.0.0.1,localhost")

    def serve(self, url, body, status=200, headers=None):
        """Answers `url`, and if it has no query, `url` with any query.

        `body` is text, bytes or {"base64": text}. The Content-Type follows the path's extension, and is HTML without
        one. A Content-Length beyond the body makes a response that breaks off.
        """
        if isinstance(body, dict):
            body = base64.b64decode(body["base64"])
        kind = mimetypes.guess_type(urlsplit(url).path)[0] or "text/html"
        if isinstance(body, str):
            body, kind = body.encode(), f"{kind}; charset=utf-8"
        response = Response(body, status, {"Content-Type": kind, "Cache-Control": "no-store"})
        response.headers.update((name.title(), value) for name, value in (headers or {}).items())
        self._responses[_key(url)] = response

    def hold(self, url, at="start"):
        """Keeps the response to `url` waiting until `release`: at its "start", or at its "end", after the body."""
        self._holds[_key(url)] = (at, threading.Event())

    def release(self, url):
        self._holds.pop(_key(url))[1].set()

    def outage(self, is_down):
        """While down, every request is recorded and its connection closed without an answer."""
        self._is_down = is_down

    def distrust(self, host):
        """From now on `host` shows a certificate of an authority that nobody knows."""
        self._strangers[host] = Authority("Unknown authority")

    def requests(self):
        """The method, url, headers (named in lower case) and body of each request so far."""
        return [{**vars(request), "body": request.body.decode(errors="replace")} for request in list(self._requests)]

    def page(self, host, is_frame=False):
        """The top-level document of `host`, or its document in a frame."""
        return Page(self._remote, self._ui, host, is_frame)

    def await_hang_ups(self):
        """Returns once no page that the test server has sent is still listening."""
        self._remote.await_hang_ups()

    def close(self):
        for url in list(self._holds):
            self.release(url)
        self._server.close()

    def _respond(self, request):
        if response := self._remote.respond(request):
            return response
        self._requests.append(request)
        if self._is_down:
            return None
        at, released = _find(self._holds, request.url) or (None, None)
        if at == "start":
            released.wait()
        response = _find(self._responses, request.url) or sites.respond(request)
        if self._scripts_pages:
            response = with_script(response)
        return replace(response, before_closing=lambda _: released.wait()) if at == "end" else response


def _key(url):
    address = urlsplit(url)
    return address._replace(path=address.path or "/", fragment="").geturl()


def _find(table, url):
    return table.get(url) or table.get(url.partition("?")[0])
