"""A small account portal with its bank and an outside site, served over HTTPS behind a proxy on loopback."""
