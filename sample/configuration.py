"""The sample's hosts and account, and the information dictionary that points the application at them."""

PORTAL_DOMAIN = "portal.example"
START_HOST = "app.portal.example"
ALTERNATE_HOST = "alt.portal.example"
AUTH_HOST = "auth.portal.example"
BANK_HOST = "bank.example"
OUTSIDE_HOST = "outside.example"
CHARTS_HOSTS = ["charts.example", "www.charts.example"]
VENDOR_HOSTS = ["apps.vendor.example", "vendor.example"]

EMAIL = "ada@portal.example"
PASSWORD = "harbour-light-42"


def info(**overrides):
    """The content of info.json."""
    return {
        "API_BASE_URL": START_HOST,
        "API_BASE_URL2": ALTERNATE_HOST,
        "PORTAL_DOMAIN": PORTAL_DOMAIN,
        "BANK_DOMAINS": [BANK_HOST],
        "INTERNAL_SAFARI_ORIGINS": CHARTS_HOSTS,
        "EXTERNAL_SAFARI_ORIGINS": VENDOR_HOSTS,
        **overrides,
    }
