// SPDX-License-Identifier: MIT

// The page behaves as the window does: the start-up order, the tips and the
// results of the shared tables of cases typed as a person types them, in
// both locales, the keys of the window, the messages and About, and a clean
// page throughout (no request to another origin, no error answer, no console
// error).

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  cases, loadPastWarning, locales, pagesForTests, promptShown, seen, typeInto, waitForMessage,
  waitForNoMessage,
} from './browser.mjs';

const pages = pagesForTests('page');
const { cleanPage } = pages;

const fits = (text, box) => text.length <= cases.maxLength[box];
const captionOf = (rows, text) => rows.find(([row]) => row === text)[1];

test('the warning comes first over an inert form; then both tips, the level and the focus', async (t) => {
  const page = await cleanPage(t);
  await page.goto(pages.url);
  const warning = await waitForMessage(page);
  assert.deepEqual(warning, {
    title: cases.warning.title, prompt: promptShown(cases.warning.prompt), style: cases.warning.style,
  });
  assert.equal(await page.title(), cases.form.frmMain);
  const behind = await seen(page);
  assert.deepEqual([behind.strength, behind.people, behind.tip1, behind.tip2, behind.level],
    [cases.form.txtG, cases.form.txtK, '', '', null]);
  assert.equal(behind.focus, 'ok');
  // Nothing behind the dialog takes the focus, by script or by Tab, which
  // goes from the dialog to the browser's own controls and back.
  const behindTheDialog = ['mnuHelp', 'txtG', 'txtK', 'CmdCalc', 'lstlev'];
  assert.ok(!behindTheDialog.includes(await page.evaluate(() => {
    document.getElementById('txtG').focus();
    return document.activeElement.id;
  })));
  for (let tab = 0; tab < 4; ++tab) {
    await page.keyboard.press('Tab');
    assert.ok(!behindTheDialog.includes((await seen(page)).focus));
  }
  await page.focus('#ok');
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  assert.deepEqual(tree.children.map(({ role, name }) => [role, name]),
    [['dialog', cases.warning.title]]);

  await page.keyboard.press('Enter');
  await waitForNoMessage(page);
  const table = locales[1].table;
  assert.deepEqual(await seen(page), {
    strength: cases.form.txtG,
    people: cases.form.txtK,
    tip1: captionOf(table.strengthTips, cases.form.txtG),
    tip2: captionOf(table.companyTips, cases.form.txtK),
    level: cases.form.lstlev,
    focus: 'txtG',
    message: null,
  });
});

test('the form shows the window\'s texts, its levels, and boxes that take 2 and 3 characters', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const texts = await page.evaluate(() => Object.fromEntries(
    ['frmMain', 'mnuHelp', 'mnuAbout', 'Label1', 'Label2', 'Label3', 'CmdCalc']
      .map((id) => [id, document.getElementById(id).textContent])));
  for (const [id, text] of Object.entries(texts)) assert.equal(text, cases.form[id], id);
  assert.deepEqual(await page.$$eval('#lstlev option', (options) => options.map((o) => o.text)),
    cases.levels);
  // Each box is named by its caption and described by its tip, and each tip
  // is a polite live region, which a screen reader says as it changes.
  const tree = await page.accessibility.snapshot();
  const boxes = [];
  const live = [];
  const walk = (node) => {
    if (node.role === 'textbox') boxes.push([node.name, node.description]);
    if (node.role === 'status') live.push(node);
    node.children?.forEach(walk);
  };
  walk(tree);
  const { tip1, tip2 } = await seen(page);
  assert.deepEqual(boxes, [[cases.form.Label1, tip1], [cases.form.Label2, tip2]]);
  assert.equal(live.length, 2);
  assert.deepEqual(await page.$$eval('.tip', (tips) => tips.map((tip) => tip.tagName)),
    ['OUTPUT', 'OUTPUT']);

  await typeInto(page, 'txtK', '1000');
  await typeInto(page, 'txtG', 'ab');
  const typed = await seen(page);
  assert.equal(typed.people, '100');  // the fourth character is refused
  assert.equal(typed.strength, 'ab');  // and no letter is
  assert.deepEqual(await page.$$eval('input', (boxes) => boxes.map((box) => box.inputMode)),
    ['decimal', 'decimal']);
});

for (const { name, table } of locales) {
  test(`each key released in a box runs its tip rule, for every case that fits the box (${name})`, async (t) => {
    const page = await cleanPage(t, { locale: name });
    await loadPastWarning(page, pages.url);
    for (const [box, tip, rows] of [['txtG', 'tip1', table.strengthTips],
      ['txtK', 'tip2', table.companyTips]]) {
      for (const [text, caption] of rows.filter(([text]) => fits(text, box))) {
        await typeInto(page, box, text);
        assert.equal((await seen(page))[tip], caption, `${box}: ${JSON.stringify(text)}`);
      }
    }
  });

  test(`Enter calculates each case that fits the boxes, and each that cannot be carried out (${name})`, async (t) => {
    const page = await cleanPage(t, { locale: name });
    await loadPastWarning(page, pages.url);
    const calculations = [
      ...table.results.filter(([strength, people]) => fits(strength, 'txtG') && fits(people, 'txtK'))
        .map(([strength, people, level, prompt]) => [strength, people, level, prompt, cases.result]),
      ...table.impossible.map(([strength, people, prompt]) =>
        [strength, people, cases.form.lstlev, prompt, cases.error]),
    ];
    for (const [strength, people, level, prompt, expected] of calculations) {
      await typeInto(page, 'txtG', strength);
      await typeInto(page, 'txtK', people);
      await page.select('#lstlev', level);
      await page.focus('#txtK');
      const typed = await seen(page);
      await page.keyboard.press('Enter');
      const message = await waitForMessage(page);
      assert.deepEqual(message, { title: expected.title, prompt, style: expected.style },
        `${strength} / ${people} / ${level}: ${JSON.stringify(typed)}`);
      await page.keyboard.press('Escape');
      await waitForNoMessage(page);
    }
  });
}

test('Enter in a box or the list, a click and Space calculate; the message closes by OK, Enter or Esc and the focus goes back', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const startUp = locales[1].table.results.find(([strength, people, level]) =>
    strength === cases.form.txtG && people === cases.form.txtK && level === cases.form.lstlev);
  const ways = [
    ['txtG', () => page.keyboard.press('Enter'), () => page.keyboard.press('Enter')],
    ['txtK', () => page.keyboard.press('Enter'), () => page.keyboard.press('Escape')],
    ['lstlev', () => page.keyboard.press('Enter'), () => page.click('#ok')],
    ['CmdCalc', () => page.keyboard.press('Space'), () => page.keyboard.press('Enter')],
    ['CmdCalc', () => page.click('#CmdCalc'), () => page.keyboard.press('Escape')],
  ];
  for (const [control, calculate, close] of ways) {
    await page.focus(`#${control}`);
    await calculate();
    assert.equal((await waitForMessage(page)).prompt, startUp[3], control);
    await close();
    await waitForNoMessage(page);
    const after = await seen(page);
    assert.equal(after.focus, control);
    assert.deepEqual([after.strength, after.people, after.level],
      [cases.form.txtG, cases.form.txtK, cases.form.lstlev]);
  }
  for (const control of ['txtG', 'txtK', 'lstlev', 'CmdCalc']) {
    await page.focus(`#${control}`);
    await page.keyboard.press('Escape');
  }
  assert.equal((await seen(page)).message, null);
});

test('a change without a key release leaves the tip; a held key counts once, when released; any key counts', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const { strengthTips, companyTips } = locales[1].table;
  const before = await seen(page);
  // As a paste from the context menu: the text changes, with no key.
  await page.$eval('#txtG', (box) => box.select());
  await page.evaluate(() => document.execCommand('insertText', false, '99'));
  assert.deepEqual([(await seen(page)).strength, (await seen(page)).tip1], ['99', before.tip1]);
  await page.keyboard.press('ArrowLeft');
  assert.equal((await seen(page)).tip1, captionOf(strengthTips, '99'));

  await page.$eval('#txtK', (box) => { box.value = ''; });
  await page.focus('#txtK');
  await page.keyboard.down('9');
  await page.keyboard.down('9');  // repeated while held
  const held = await seen(page);
  assert.deepEqual([held.people, held.tip2], ['99', before.tip2]);
  await page.keyboard.up('9');
  assert.equal((await seen(page)).tip2, captionOf(companyTips, '99'));
  await page.$eval('#txtK', (box) => { box.value = '3'; });
  await page.keyboard.press('Shift');
  assert.equal((await seen(page)).tip2, captionOf(companyTips, '3'));
});

test('Help, About shows the About message each time, changes nothing, and the focus goes back', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  await page.focus('#txtK');
  const before = await seen(page);
  // Once with the mouse, once with the keyboard.
  for (const open of [
    async () => {
      await page.click('#mnuHelp');
      await page.waitForSelector('#help:popover-open');
      await page.click('#mnuAbout');
    },
    async () => {
      await page.focus('#mnuHelp');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#help:popover-open');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    },
  ]) {
    await open();
    assert.deepEqual(await waitForMessage(page), {
      title: cases.about.title, prompt: promptShown(cases.about.prompt), style: cases.about.style,
    });
    await page.keyboard.press('Escape');
    await waitForNoMessage(page);
    assert.deepEqual(await seen(page), before);
  }
});
