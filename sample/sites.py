"""What each of the sample's hosts answers."""

from .server import Response


def respond(request):
    return Response(b"<!doctype html><title>Sample</title><p>Sample", headers={"Content-Type": "text/html"})
