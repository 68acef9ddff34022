"""A forward HTTP proxy for one test, on 127.0.0.1:PORT. Like squid asking
for a login it answers 407 until a request carries the right Basic
credentials; it answers the gateway errors it is given for the addresses
that hold their text (status 0: it hangs up without answering); every
other request goes on to the site it names without the proxy's own
headers, and the site's reply comes back whole.
Each request it receives is appended to LOG as one JSON line: the request
line and the headers.

    forwardproxy.py PORT USER:PASSWORD LOG [STATUS=TEXT ...]
"""
import base64
import http
import http.client
import json
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PORT = int(sys.argv[1])
EXPECTED = "Basic " + base64.b64encode(sys.argv[2].encode()).decode()
LOG = sys.argv[3]
FAULTS = [(int(status), text) for status, text in (a.split("=", 1) for a in sys.argv[4:])]
# Hop-by-hop headers and the proxy's own: none of them reaches the site.
HOP = {"connection", "proxy-connection", "keep-alive", "proxy-authorization", "proxy-authenticate", "te",
       "trailer", "transfer-encoding", "upgrade", "content-length"}


class Proxy(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, reason, headers, body):
        self.send_response(status, reason)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def error_page(self, status, extra=()):
        phrase = http.HTTPStatus(status).phrase
        body = b"<html><body><h1>%d %s</h1></body></html>\n" % (status, phrase.encode())
        self.answer(status, phrase, [("Content-Type", "text/html")] + list(extra), body)

    def do_GET(self):
        with open(LOG, "a") as log:
            log.write(json.dumps({"line": self.requestline, "headers": self.headers.items()}) + "\n")
        if self.headers.get("Proxy-Authorization") != EXPECTED:
            return self.error_page(407, [("Proxy-Authenticate", 'Basic realm="tests"')])
        for status, text in FAULTS:
            if text in self.path:
                if status == 0:  # a proxy that hangs up without a word
                    self.close_connection = True
                    return
                return self.error_page(status)
        url = urllib.parse.urlsplit(self.path)
        if url.scheme != "http" or not url.hostname:
            return self.error_page(400)
        headers = {name: value for name, value in self.headers.items() if name.lower() not in HOP}
        headers["Via"] = "1.1 forwardproxy"
        site = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=60)
        try:
            site.request("GET", (url.path or "/") + ("?" + url.query if url.query else ""), headers=headers)
            reply = site.getresponse()
            body = reply.read()
        except (OSError, http.client.HTTPException):
            return self.error_page(502)
        finally:
            site.close()
        self.answer(reply.status, reply.reason,
                    [(name, value) for name, value in reply.getheaders() if name.lower() not in HOP], body)


ThreadingHTTPServer(("127.0.0.1", PORT), Proxy).serve_forever()
