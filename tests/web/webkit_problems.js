// SPDX-License-Identifier: MIT

// Run by WebKit's MiniBrowser at the start of each page the tests open in it:
// keeps what a clean page never has, which WebDriver does not tell, in the
// tab's session storage, for the tests to read (webkit.mjs). It only
// listens.

function keep(problem) {
  const kept = JSON.parse(sessionStorage.getItem('drinkcalc-test-problems') ?? '[]');
  sessionStorage.setItem('drinkcalc-test-problems', JSON.stringify([...kept, problem]));
}

window.addEventListener('error', (event) => keep(`page error: ${event.message}`));
window.addEventListener('unhandledrejection', (event) => keep(`page error: ${event.reason}`));
document.addEventListener('securitypolicyviolation',
  (event) => keep(`refused by the page's policy: ${event.blockedURI}`));
