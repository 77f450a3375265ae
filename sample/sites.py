"""What each of the sample's hosts answers."""

import json
from pathlib import Path

from . import configuration, statement
from .server import Response

WWW = Path(__file__).with_name("www")

SITES = {
    configuration.PORTAL_DOMAIN: "portal",
    configuration.START_HOST: "portal",
    configuration.ALTERNATE_HOST: "portal",
    configuration.AUTH_HOST: "auth",
    configuration.BANK_HOST: "bank",
    configuration.OUTSIDE_HOST: "outside",
    **dict.fromkeys(configuration.CHARTS_HOSTS, "charts"),
    **dict.fromkeys(configuration.VENDOR_HOSTS, "vendor"),
}

TYPES = {
    ".css": "text/css; charset=utf-8",
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".pdf": "application/pdf",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}


def respond(request):
    site = SITES.get(request.address.hostname)
    name = request.address.path.removeprefix("/")
    if site is None:
        return _file(WWW / "shared/not-found.html", 404)
    if site == "portal" and name == "api/login":
        return _log_in(request)
    if site == "portal" and name in ("statement.pdf", "statement.txt"):
        return _attachment(name, statement.pdf() if name.endswith(".pdf") else statement.text())
    # Files are found by name, so no path leads out of the folders. Any other path is a deep link into the site.
    files = {path.name: path for folder in ("shared", site) for path in (WWW / folder).iterdir()}
    return _file(files.get(name, files["index.html"]))


def _log_in(request):
    try:
        login = json.loads(request.body)
    except ValueError:
        return Response(status=400)
    return Response(status=204 if login == {"email": configuration.EMAIL, "password": configuration.PASSWORD} else 401)


def _file(path, status=200):
    # A document is fetched every time, so that an outage shows.
    caching = "no-store" if path.suffix in (".html", ".json") else "max-age=60"
    return Response(path.read_bytes(), status, {"Content-Type": TYPES[path.suffix], "Cache-Control": caching})


def _attachment(name, body):
    return Response(body, headers={"Content-Type": TYPES[Path(name).suffix],
                                   "Content-Disposition": f'attachment; filename="{name}"'})
