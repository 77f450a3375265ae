"""A private desktop for one test: its own display, buses, home, daemons and web. See `Desktop`.

The repository's root and tests/ must be on the module path.
"""

from .desktop import Desktop
from .remote import DocumentGone, ScriptError
from .waiting import wait_until

__all__ = ["Desktop", "DocumentGone", "ScriptError", "wait_until"]
