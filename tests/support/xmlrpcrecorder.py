#!/usr/bin/env python3
"""A blog's XML-RPC interface on loopback for tests, recording every call it receives.

Listens on 127.0.0.1 on a port the system picks and prints "port N", then one JSON line per call:
{"path", "contentType", "method", "params"}.  Paths: /RPC2 publishes the entry, /fault answers with
an XML-RPC fault, /html answers a web page with status 200, /silent never answers, /endless starts
an XML-RPC answer and never stops sending it, /moved and /moved-permanently send the client on to
/entry, which answers a GET (recorded as the method "GET") with what looks like a published entry;
any other path gets a 404 page.  Given a certificate and its key (--certificate FILE --key FILE,
PEM), it speaks https with them.  Ends when its standard input closes.
"""
import argparse
import json
import ssl
import sys
import threading
from socketserver import ThreadingMixIn
from xmlrpc.client import Fault
from xmlrpc.server import MultiPathXMLRPCServer, SimpleXMLRPCDispatcher, SimpleXMLRPCRequestHandler

REDIRECTS = {"/moved": 302, "/moved-permanently": 301}
PUBLISHED_ANSWER = ("<?xml version='1.0'?>\n<methodResponse><params><param><value><string>1</string>"
                    "</value></param></params></methodResponse>\n")

stopping = threading.Event()
current = threading.local()
output = threading.Lock()


def record(method, params):
    line = json.dumps({"path": current.path, "contentType": current.content_type,
                       "method": method, "params": params}, ensure_ascii=False)
    with output:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def published(*params):
    record("metaWeblog.newPost", list(params))
    return "1"


def endless(wfile):
    """Sends the start of a successful answer, then the same string value for ever."""
    wfile.write(b"<?xml version='1.0'?>\n<methodResponse><params><param><value><string>")
    filler = b"x" * 65536
    try:
        while not stopping.is_set():
            wfile.write(filler)
    except OSError:
        pass  # the client hung up


def refused(*params):
    record("metaWeblog.newPost", list(params))
    raise Fault(3, "Incorrect username or password.")


class Handler(SimpleXMLRPCRequestHandler):
    rpc_paths = ("/RPC2", "/fault")

    def do_POST(self):
        current.path = self.path
        current.content_type = self.headers.get("Content-Type", "")
        if self.path == "/silent":
            stopping.wait(120)
            return
        if self.path == "/endless":
            self.skip_request_body()
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Connection", "close")
            self.end_headers()
            endless(self.wfile)
            self.close_connection = True
            return
        if self.path in REDIRECTS:
            self.skip_request_body()
            self.send_response(REDIRECTS[self.path])
            self.send_header("Location", "/entry")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.path == "/html":
            page = "<html><body>Welcome</body></html>".encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            self.wfile.write(page)
            return
        super().do_POST()

    def skip_request_body(self):
        """Reads the posted call unrecorded, so that the answer is not cut short by a reset."""
        self.rfile.read(int(self.headers.get("Content-Length", "0")))

    def do_GET(self):
        if self.path != "/entry":
            self.send_error(404)
            return
        current.path = self.path
        current.content_type = self.headers.get("Content-Type", "")
        record("GET", [])
        answer = PUBLISHED_ANSWER.encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *args):
        pass


class Server(ThreadingMixIn, MultiPathXMLRPCServer):
    daemon_threads = True


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--certificate")
    arguments.add_argument("--key")
    options = arguments.parse_args()
    sys.stdout.reconfigure(encoding="utf-8")
    server = Server(("127.0.0.1", 0), requestHandler=Handler, logRequests=False)
    if options.certificate:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.certificate, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    for path, method in (("/RPC2", published), ("/fault", refused)):
        dispatcher = SimpleXMLRPCDispatcher(allow_none=False, encoding=None)
        dispatcher.register_function(method, "metaWeblog.newPost")
        server.add_dispatcher(path, dispatcher)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("port", server.server_address[1], flush=True)
    sys.stdin.read()
    stopping.set()
    server.shutdown()
    server.server_close()


if __name__ == "__main__":
    main()
