// Printing: the front page shrinks to fit one A4 landscape sheet (277 x 190 mm inside the
// margins), leaving room below it for what its pictures show in words; its pictures print sharp.
(function (rt) {
  'use strict';

  const sheet = {w: 1047, h: 718}; // CSS pixels inside the margins
  const wordsRoom = 150;

  window.addEventListener('beforeprint', () => {
    const front = rt.screen === 'main' && rt.pageOrder[0] && rt.live[rt.pageOrder[0]];
    if (!front) return;
    const whole = front.data.whole;
    const room = front.element.querySelector('.picture-words p') ? sheet.h - wordsRoom : sheet.h;
    const f = Math.min(1, sheet.w / whole.w, room / whole.h);
    front.client.style.setProperty('--print-zoom', String(f));
    const saved = front.factor;
    front.factor = 2;
    rt.sharpenPictures(front);
    front.factor = saved;
  });

  window.addEventListener('afterprint', () => {
    for (const name of rt.pageOrder) if (rt.live[name]) rt.sharpenPictures(rt.live[name]);
  });
})(courseRuntime);
