"""Serves a folder on 127.0.0.1 only, with the types a browser needs for
the game's files: serve.py [--gzip] FOLDER PORT [WASM_TYPE]. Port 0 picks a
free one; the port taken is the first line printed. WASM_TYPE stands in for
application/wasm, as on a host that does not know the type. With --gzip
every file goes gzip-compressed to a browser that takes it so, as most
hosts send them."""
import functools
import gzip
import http.server
import io
import os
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


class GzipHandler(Handler):
    packed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path):
            return super().send_head()
        if path not in self.packed:
            with open(path, 'rb') as f:
                self.packed[path] = gzip.compress(f.read(), 9)
        body = self.packed[path]
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


class Server(http.server.ThreadingHTTPServer):
    # A browser that drops a connection it no longer needs is no fault.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    args = sys.argv[1:]
    kind = Handler
    if args[0] == '--gzip':
        kind = GzipHandler
        args = args[1:]
    if len(args) > 2:
        Handler.extensions_map = {**Handler.extensions_map, '.wasm': args[2]}
    handler = functools.partial(kind, directory=args[0])
    server = Server(('127.0.0.1', int(args[1])), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


main()
