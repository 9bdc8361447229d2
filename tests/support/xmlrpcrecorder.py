#!/usr/bin/env python3
"""A blog's XML-RPC interface on loopback for tests, recording every call it receives.

Listens on 127.0.0.1 on a port the system picks and prints "port N", then one JSON line per call:
{"path", "contentType", "method", "params"}.  Paths: /RPC2 publishes the entry, /fault answers with
an XML-RPC fault, /html answers a web page with status 200, /silent never answers; any other path
gets a 404 page.  Ends when its standard input closes.
"""
import json
import sys
import threading
from socketserver import ThreadingMixIn
from xmlrpc.client import Fault
from xmlrpc.server import MultiPathXMLRPCServer, SimpleXMLRPCDispatcher, SimpleXMLRPCRequestHandler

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
        if self.path == "/html":
            page = "<html><body>Welcome</body></html>".encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            self.wfile.write(page)
            return
        super().do_POST()

    def log_message(self, *args):
        pass


class Server(ThreadingMixIn, MultiPathXMLRPCServer):
    daemon_threads = True


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    server = Server(("127.0.0.1", 0), requestHandler=Handler, logRequests=False)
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
