// SPDX-License-Identifier: MIT

// The page's script. It asks the program's own rules and texts, compiled
// behind bridge.cpp, for everything it shows, and holds no rule, threshold
// or text of its own. It runs the window's sequence: the start-up warning
// first, modal, then both tips from the boxes' texts and the start-up level,
// with the focus in the strength box. A completed edit of a box runs
// its tip rule, where the window waits for a key's release: a phone's
// keyboard puts text in with no key (a suggestion, voice input, a paste by
// touch), and a composition's text counts once it ends. Enter in a box or
// the list, or the button, calculates; each message is a modal dialog, after
// which the focus goes back where it was. Numbers are read and written with
// the decimal separator of the browser's language, as the window takes the
// system's.

// The rules in WebAssembly where the browser runs it; where it has none (as
// under iOS's Lockdown Mode) or it fails, the same rules and texts compiled
// to plain JavaScript, which no other browser fetches.
async function loadBridge() {
  if (typeof WebAssembly === 'object') {
    try {
      const { default: load } = await import('./drinkcalc.js');
      return await load();
    } catch {
      // The plain JavaScript below does the same.
    }
  }
  const { default: load } = await import('./drinkcalc-nowasm.js');
  return load();
}

const bridge = await loadBridge();

const byId = (id) => document.getElementById(id);
const strength = byId('txtG');
const people = byId('txtK');
const level = byId('lstlev');
const dialog = byId('message');
const menuButton = byId('mnuHelp');
const menu = byId('help');
const menuItems = [...menu.querySelectorAll('[role="menuitem"]')];

// Hands each text to the bridge as UTF-16 with its length, as it takes texts,
// and gives what the call returns.
function ask(call, ...texts) {
  const units = texts.map((text) => {
    const bytes = (text.length + 1) * 2;
    const pointer = bridge._malloc(bytes);
    bridge.stringToUTF16(text, pointer, bytes);
    return pointer;
  });
  try {
    return call(...units.flatMap((pointer, i) => [pointer, texts[i].length]));
  } finally {
    units.forEach((pointer) => bridge._free(pointer));
  }
}

const text = (pointer) => bridge.UTF16ToString(pointer);
const formText = (element) => text(ask(bridge._drinkcalc_form_text, element));

function fillForm() {
  document.title = formText('frmMain');
  for (const element of ['frmMain', 'mnuHelp', 'mnuAbout', 'Label1', 'Label2', 'Label3', 'CmdCalc']) {
    byId(element).textContent = formText(element);
  }
  byId('ok').textContent = text(bridge._drinkcalc_message_button());
  for (const box of [strength, people]) {
    box.value = formText(box.id);
    box.maxLength = ask(bridge._drinkcalc_max_length, box.id);
  }
  for (let index = 0, entry; (entry = bridge._drinkcalc_level(index)) !== 0; ++index) {
    level.add(new Option(text(entry)));
  }
  level.selectedIndex = -1;
  document.documentElement.classList.add('filled');
}

// A tip is written only when its text changes: a screen reader says a tip
// each time it is written, and would say the same one again.
function showTip(tip, caption) {
  if (tip.textContent !== caption) tip.textContent = caption;
}

function strengthEdited() {
  showTip(byId('lbltip1'), text(ask(bridge._drinkcalc_strength_tip, strength.value)));
}

function peopleEdited() {
  showTip(byId('lbltip2'), text(ask(bridge._drinkcalc_company_tip, people.value)));
}

// Shows the message the bridge holds, of the style given, as a modal dialog,
// and resolves once it is closed (OK, Enter or Esc), with the focus back on
// the element that had it, which is the one given.
function present(style, returnTo) {
  dialog.dataset.style = String(style);
  byId('message-title').textContent = text(bridge._drinkcalc_message_title());
  byId('message-prompt').textContent = text(bridge._drinkcalc_message_prompt())
    .replaceAll('\r\n', '\n');
  dialog.showModal();
  return new Promise((resolve) => {
    // A browser gives the focus back to where it was as the dialog closes;
    // one that leaves it on the page is helped, a moment later, when the
    // dialog says it has closed.
    dialog.addEventListener('close', () => {
      if (document.activeElement === document.body) returnTo?.focus();
      resolve();
    }, { once: true });
  });
}

// The control of the form that last had the focus, where it goes back after
// a message that the menu opened.
let lastControl = strength;

function calculate() {
  const style = ask(bridge._drinkcalc_calculate, strength.value, people.value, level.value);
  if (style !== 0) present(style, document.activeElement);
}

function closeMenu() {
  if (menu.matches(':popover-open')) menu.hidePopover();
}

// The Help menu as a menu button: the button opens it (a click, Enter, Space
// or an arrow) with the focus on an item, the arrows, Home and End go from
// item to item, Esc closes it with the focus back on the button, and it
// closes as the focus leaves it.
function connectMenu() {
  menu.addEventListener('beforetoggle', (event) => {
    menuButton.setAttribute('aria-expanded', String(event.newState === 'open'));
  });
  menu.addEventListener('toggle', (event) => {
    if (event.newState === 'open' && !menu.contains(document.activeElement)) menuItems[0].focus();
  });
  menuButton.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    event.preventDefault();
    menu.showPopover();
    (event.key === 'ArrowDown' ? menuItems[0] : menuItems.at(-1)).focus();
  });
  menu.addEventListener('keydown', (event) => {
    const at = menuItems.indexOf(document.activeElement);
    const count = menuItems.length;
    const next = { ArrowDown: at + 1, ArrowUp: at - 1 + count, Home: 0, End: count - 1 }[event.key];
    if (event.key === 'Escape') {
      event.preventDefault();
      closeMenu();
      menuButton.focus();
    } else if (next !== undefined) {
      event.preventDefault();
      menuItems[next % count].focus();
    }
  });
  menu.addEventListener('focusout', (event) => {
    if (!menu.contains(event.relatedTarget)) closeMenu();
  });
  byId('mnuAbout').addEventListener('click', () => {
    // Back to the form before the menu closes, which would otherwise give the
    // focus back to the menu's button, now or once the message is gone.
    lastControl.focus();
    closeMenu();
    present(bridge._drinkcalc_about(), lastControl);
  });
}

function connectEvents() {
  for (const [box, edited] of [[strength, strengthEdited], [people, peopleEdited]]) {
    box.addEventListener('input', (event) => {
      if (!event.isComposing) edited();
    });
    box.addEventListener('compositionend', edited);
  }
  byId('form').addEventListener('submit', (event) => {
    event.preventDefault();
    calculate();
  });
  // A form submits on Enter in its boxes, not in its list.
  level.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    calculate();
  });
  byId('form').addEventListener('focusin', (event) => {
    lastControl = event.target;
  });
  byId('ok').addEventListener('click', () => dialog.close());
  connectMenu();
}

async function load() {
  ask(bridge._drinkcalc_set_decimal_separator,
    new Intl.NumberFormat().formatToParts(0.5).find((part) => part.type === 'decimal').value);
  fillForm();
  connectEvents();
  await present(bridge._drinkcalc_startup_warning(), null);
  strengthEdited();
  peopleEdited();
  level.value = formText('lstlev');
  strength.focus();
}

// Without a worker (a browser that has none, or refuses it) the page works
// all the same, only not offline.
navigator.serviceWorker?.register('sw.js').catch(() => {});
await load();
