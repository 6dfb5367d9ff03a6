"""Helpers the table generators of tools/quality share: GBK codes and C++ string literals."""


def gbk_code(ch):
    """The GBK code (lead byte << 8 | trail byte) of one character; None when GBK lacks it."""
    try:
        b = ch.encode("gbk")
    except UnicodeEncodeError:
        return None
    return (b[0] << 8 | b[1]) if len(b) == 2 else None


def c_text(text):
    """A C++ string literal of the text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
