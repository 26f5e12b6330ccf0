#!/usr/bin/env python3
"""Serves the site (build/web/) at http://localhost:PORT, as any static host
would: the module as application/wasm, which browsers compile only so, and
the manifest as a web app manifest, whatever this system's MIME table says.

usage: serve-web.py FOLDER PORT
"""
import functools
import http.server
import sys


class SiteFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".svg": "image/svg+xml",
    }


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(SiteFiles, directory=folder)
    with http.server.ThreadingHTTPServer(("localhost", port), handler) as server:
        print(f"Quorvane Web: http://localhost:{port}/ (Ctrl+C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
