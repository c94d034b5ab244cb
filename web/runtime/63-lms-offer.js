// The offer to reopen where the learner left off, when the course keeps its own progress: a bar
// over the main window that names the pages and asks. It never opens anything by itself.
(function () {
  'use strict';
  const lms = (window.servoCourseLms = window.servoCourseLms || {});

  // captions: the open pages' captions, front first. → {element, close()}; answer(true) on
  // 重新打开, answer(false) on 不用了 or Esc, each at most once.
  function showOffer(doc, captions, answer) {
    const bar = doc.createElement('div');
    bar.className = 'lms-offer';
    // Announced, not focused: the focus stays where the course put it (the menu, or a page).
    bar.setAttribute('role', 'region');
    bar.setAttribute('aria-labelledby', 'lms-offer-text');
    bar.setAttribute('aria-live', 'polite');
    const text = doc.createElement('p');
    text.id = 'lms-offer-text';
    const more = captions.length > 1 ? `等 ${captions.length} 个页面` : '';
    text.textContent = `上次学习时打开了“${captions[0]}”${more}。要重新打开吗？`;
    const reopen = doc.createElement('button');
    reopen.type = 'button';
    reopen.textContent = '重新打开';
    reopen.dataset.lms = 'reopen';
    const dismiss = doc.createElement('button');
    dismiss.type = 'button';
    dismiss.textContent = '不用了';
    dismiss.dataset.lms = 'dismiss';
    bar.append(text, reopen, dismiss);

    let answered = false;
    const close = () => {
      answered = true;
      bar.remove();
    };
    const choose = (yes) => {
      if (answered) return;
      close();
      answer(yes);
    };
    reopen.addEventListener('click', () => choose(true));
    dismiss.addEventListener('click', () => choose(false));
    // Return, Space and Esc belong to the bar while it has the focus, not to the course's own keys.
    bar.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') choose(false);
      if (['Escape', 'Enter', ' '].includes(event.key)) event.stopPropagation();
    });
    bar.addEventListener('click', (event) => event.stopPropagation());
    doc.body.append(bar);
    return { element: bar, close };
  }

  lms.showOffer = showOffer;
})();
