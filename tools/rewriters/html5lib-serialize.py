# Writes the page on stdin as the html5lib serializer writes the tree
# html5lib parses from it, with the serializer's defaults (optional tags
# left out, attribute values unquoted where they may be, characters rather
# than references), in the code page the pages use (Windows-1252), which the
# serializer then declares in a <meta charset>.
# With --pages it rewrites one page after another: each comes as
# "<length>\n<bytes>" and goes back as "ok <length>\n<bytes>", or as
# "error <length>\n<message>" (tests/common/PageRewrites.cpp).
import sys

import html5lib


def rewrite(page):
    return html5lib.serialize(html5lib.parse(page), encoding="windows-1252")


if "--pages" in sys.argv[1:]:
    given, told = sys.stdin.buffer, sys.stdout.buffer
    while line := given.readline():
        page = given.read(int(line))
        try:
            status, out = b"ok", rewrite(page)
        except Exception as e:  # the page's fault: told, and the next one comes
            status, out = b"error", repr(e).encode()
        told.write(b"%s %d\n" % (status, len(out)) + out)
        told.flush()
else:
    sys.stdout.buffer.write(rewrite(sys.stdin.buffer.read()))
