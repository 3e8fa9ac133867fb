// SPDX-License-Identifier: MIT

// What the web tests, the web bench and the web screenshot take from this
// machine: the site served on 127.0.0.1 as a static host serves it, and
// Debian's chromium.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/vnd.microsoft.icon',
};

// Serves a folder on 127.0.0.1 as a static host does, on the port given or
// any free one, and keeps the path of every request (requested) and of each
// it had no file for (missing); close() ends every connection too.
export async function serve(root, port = 0) {
  const sockets = new Set();
  const requested = [];
  const missing = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requested.push(name);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(path.join(root, path.sep)) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
      missing.push(name);
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const { port: bound } = server.address();
  return {
    url: `http://127.0.0.1:${bound}/`,
    port: bound,
    requested,
    missing,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      sockets.forEach((socket) => socket.destroy());
    }),
  };
}

// Debian's chromium (DRINKCALC_CHROMIUM) through the puppeteer module given,
// headless unless told, with a profile and a home of its own in the folder
// given, made afresh, and the switches given. Nothing in the background
// reaches the network; the sandbox refuses to run as root.
export function launchChromium(puppeteer, work, { headless = true, switches = [] } = {}) {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...switches];
  if (process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.DRINKCALC_CHROMIUM,
    headless,
    userDataDir: path.join(work, 'profile'),
    args,
    env: { ...process.env, HOME: work, XDG_CONFIG_HOME: work, XDG_CACHE_HOME: work },
  });
}
