"""Serves a folder on 127.0.0.1 only, with the types a browser needs for
the game's files: serve.py FOLDER PORT [WASM_TYPE]. Port 0 picks a free
one; the port taken is the first line printed. WASM_TYPE stands in for
application/wasm, as on a host that does not know the type."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.webmanifest': 'application/manifest+json',
    }

    def end_headers(self):
        # The browser asks again each time, so a test sees what is served now.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A browser that drops a connection it no longer needs is no fault.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) > 3:
        Handler.extensions_map = {**Handler.extensions_map, '.wasm': sys.argv[3]}
    handler = functools.partial(Handler, directory=sys.argv[1])
    server = Server(('127.0.0.1', int(sys.argv[2])), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


main()
