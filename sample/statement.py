"""The sample account's monthly statement."""

TITLE = "Orvane account statement"
ROWS = [
    ("Opening balance", "23,512.15"),
    ("Top-up from Fennick Bank", "+1,200.00"),
    ("Dividend, World Equity Fund", "+86.40"),
    ("Interest on cash", "+24.35"),
    ("Custody fee", "-4.50"),
    ("Closing balance", "24,818.40"),
]
LINES = ["Ada Lindqvist, account 4021 7730, in EUR", "", *(f"{what:<29}{amount:>11}" for what, amount in ROWS)]


def text():
    return "\n".join([TITLE, *LINES, ""]).encode()


def pdf():
    """One A5 page."""
    content = "\n".join([
        "0.05 0.42 0.38 rg 0 505 420 90 re f",
        f"BT 1 g /Title 22 Tf 40 540 Td ({TITLE}) Tj ET",
        "BT 0.1 g /Body 14 Tf 28 TL 40 490 Td", *(f"({line}) '" for line in LINES), "ET",
    ])
    objects = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Contents 4 0 R"
        " /Resources << /Font << /Title 5 0 R /Body 6 0 R >> >> >>",
        f"<< /Length {len(content)} >>\nstream\n{content}\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold >>",
    ]
    document, index = "%PDF-1.4\n", "0000000000 65535 f \n"
    for number, body in enumerate(objects, 1):
        index += f"{len(document):010} 00000 n \n"
        document += f"{number} 0 obj\n{body}\nendobj\n"
    size = len(objects) + 1
    trailer = f"trailer\n<< /Size {size} /Root 1 0 R >>\nstartxref\n{len(document)}\n%%EOF\n"
    return f"{document}xref\n0 {size}\n{index}{trailer}".encode()
