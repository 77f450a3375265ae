"""A certificate authority that lives for one run. Its own key never leaves memory."""

import datetime
import ssl
import tempfile

from cryptography import x509
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.serialization import Encoding, NoEncryption, PrivateFormat
from cryptography.x509.oid import NameOID

DAY = datetime.timedelta(days=1)


def _name(text):
    return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, text)])


class Authority:
    def __init__(self, name="Sample authority"):
        self._name = _name(name)
        self._key = ec.generate_private_key(ec.SECP256R1())
        self._contexts = {}
        self.certificate = self._sign(self._name, self._key, x509.BasicConstraints(ca=True, path_length=0))

    def context(self, host):
        """The server's side of TLS for `host`."""
        if host not in self._contexts:
            key = ec.generate_private_key(ec.SECP256R1())
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            with tempfile.NamedTemporaryFile() as chain:
                chain.write(key.private_bytes(Encoding.PEM, PrivateFormat.PKCS8, NoEncryption()))
                chain.write(self._sign(_name("Sample site"), key, x509.SubjectAlternativeName([x509.DNSName(host)])))
                chain.flush()
                context.load_cert_chain(chain.name)
            self._contexts[host] = context
        return self._contexts[host]

    def _sign(self, subject, key, extension):
        now = datetime.datetime.now(datetime.timezone.utc)
        builder = x509.CertificateBuilder(
            issuer_name=self._name,
            subject_name=subject,
            public_key=key.public_key(),
            serial_number=x509.random_serial_number(),
            not_valid_before=now - DAY,
            not_valid_after=now + 30 * DAY,
        )
        certificate = builder.add_extension(extension, critical=True).sign(self._key, hashes.SHA256())
        return certificate.public_bytes(Encoding.PEM)
