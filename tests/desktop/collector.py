"""An analytics collector. It answers under any path prefix, so that it can stand for several endpoints."""

import json
import re

from sample.server import Response, Server


class Collector:
    def __init__(self):
        self._batches = []
        self._requests = []
        self._status = 200
        self._settings = {}
        self._is_down = False
        self._server = Server(self._respond)

    def url(self, prefix=""):
        """The base URL of the endpoint at `prefix`, such as "/attribution"."""
        return self._server.url + prefix

    def respond(self, status):
        """Sets the status with which batches are answered."""
        self._status = status

    def outage(self, is_down):
        self._is_down = is_down

    def settings(self, settings):
        """Sets the remote settings. Text is sent as it is."""
        self._settings = settings

    def requests(self):
        """The method and path of each request so far, also of those that met an outage."""
        return list(self._requests)

    def batches(self):
        """The path, json and status of each batch that was answered."""
        return list(self._batches)

    def events(self, prefix=""):
        """The events that the endpoint at `prefix` has accepted, in order."""
        return [event for batch in self.batches() if batch["path"] == f"{prefix}/v1/batch" and batch["status"] < 300
                for event in batch["json"]["batch"]]

    def close(self):
        self._server.close()

    def _respond(self, request):
        path, status, is_down = request.address.path, self._status, self._is_down
        self._requests.append({"method": request.method, "path": path})
        if is_down:
            return None
        if request.method == "POST" and path.endswith("/v1/batch"):
            self._batches.append({"path": path, "json": json.loads(request.body), "status": status})
            return Response(status=status)
        if request.method == "GET" and re.search("/v1/projects/[^/]+/settings$", path):
            text = self._settings if isinstance(self._settings, str) else json.dumps(self._settings)
            return Response(text.encode(), headers={"Content-Type": "application/json"})
        return Response(status=404)
