"""Runs scripts in the documents that the test server has sent, since web content is not in the accessibility tree.

Each loaded document holds a stream open on which it gets its jobs, and posts their answers. See remote.js.
"""

import contextlib
import itertools
import json
import select
import time
from dataclasses import dataclass, field, replace
from pathlib import Path
from queue import Empty, SimpleQueue
from urllib.parse import parse_qsl

from sample.server import Response

from .waiting import wait_until

PATH = "/test-remote/"
SCRIPT = b"<script>%s</script>" % Path(__file__).with_name("remote.js").read_bytes()

# A sandboxed frame has no origin in common with its own host.
HEADERS = {"Access-Control-Allow-Origin": "*", "Cache-Control": "no-store"}

# How long after the end of its stream a document can still be heard from.
GRACE = 2

# A navigation can cut a job or its answer off on the way, so a job is sent until it is answered. It runs only once.
RESEND = 1


class ScriptError(Exception):
    """The script threw."""


class DocumentGone(Exception):
    """The document went away before it answered."""


@dataclass(eq=False)
class Document:
    host: str
    is_frame: bool
    born: float
    jobs: SimpleQueue = field(default_factory=SimpleQueue)
    silent_since: float = float("inf")


class Remote:
    def __init__(self):
        self._documents = {}
        self._answers = {}
        self._job_numbers = itertools.count()

    def evaluate(self, host, is_frame, script):
        def oldest():
            documents = [document for document in list(self._documents.values()) if document.silent_since > time.time()
                         and (document.host, document.is_frame) == (host, is_frame)]
            return min(documents, key=lambda document: document.born, default=None)

        document, job = wait_until(oldest, f"a loaded document of {host}"), next(self._job_numbers)
        sent = 0

        def is_settled():
            nonlocal sent
            if time.time() > sent + RESEND and job not in self._answers:
                sent = time.time()
                document.jobs.put({"job": job, "script": script})
            return job in self._answers or time.time() > document.silent_since + GRACE

        wait_until(is_settled, f"the value of {script}")
        answer = self._answers.pop(job, None)
        if answer is None:
            raise DocumentGone(script)
        if "error" in answer:
            raise ScriptError(answer["error"])
        return answer.get("value")

    def await_hang_ups(self):
        """Returns once no document holds its stream open, so that none of a program that has ended is still heard."""
        wait_until(lambda: all(document.silent_since < float("inf") for document in list(self._documents.values())),
                   "every document to hang up")

    def respond(self, request):
        """The response to one of the script's own requests, else None."""
        if request.address.path == f"{PATH}answer":
            answer = json.loads(request.body)
            self._answers[answer["job"]] = answer
            return Response(headers=HEADERS)
        if request.address.path == f"{PATH}jobs":
            query = dict(parse_qsl(request.address.query))
            document = self._documents.setdefault(
                request.url, Document(request.address.hostname, query["frame"] == "true", float(query["born"])))
            # Of this type the engine holds back no bytes to guess another.
            return Response(b"\n", headers={**HEADERS, "Content-Type": "text/event-stream", "Content-Length": None},
                            before_closing=lambda connection: _stream(document, connection))
        return None


def with_script(response):
    """Leaves alone what is no page, and a body whose length the test has chosen."""
    is_page = response.headers.get("Content-Type", "").startswith("text/html")
    if not is_page or response.headers.keys() & {"Content-Disposition", "Content-Length"}:
        return response
    return replace(response, body=response.body + SCRIPT)


def _stream(document, connection):
    document.silent_since = float("inf")
    hang_up = select.poll()
    hang_up.register(connection, select.POLLIN)
    try:
        while not hang_up.poll(0):
            with contextlib.suppress(Empty):
                connection.sendall(json.dumps(document.jobs.get(timeout=0.02)).encode() + b"\n")
    finally:
        document.silent_since = time.time()
