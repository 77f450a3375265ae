"""The user's password, as PAM's `login` service sees it."""

import os
import pwd
import sysconfig

PASSWORD = "open-sesame"

# Unlike pam_unix it needs no set-uid helper, so it works under bwrap's no_new_privs.
PAM_MATRIX = f"/usr/lib/{sysconfig.get_config_var('MULTIARCH')}/pam_wrapper/pam_matrix.so"


def write_services(session):
    """Returns a folder to mount over /etc/pam.d.

    Preloading pam_wrapper would do the same, but every process then takes one of a few fixed names in /tmp.
    """
    if not os.path.exists(PAM_MATRIX):
        raise FileNotFoundError(f"{PAM_MATRIX} is missing: install libpam-wrapper")
    passwords = session.write("passwords", f"{pwd.getpwuid(os.getuid()).pw_name}:{PASSWORD}:login\n")
    session.write("pam.d/other", "auth required pam_deny.so\n")
    rules = "".join(f"{kind} required {PAM_MATRIX} passdb={passwords}\n" for kind in ("auth", "account"))
    return session.write("pam.d/login", rules).parent
