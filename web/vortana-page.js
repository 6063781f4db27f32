// The page around the game: the loading bar, fullscreen on request, and the back
// key (the browser's back) as the game's Escape. The game itself is vortana.js.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var label = document.getElementById('loading-text');
  var fullscreen = document.getElementById('fullscreen');
  var kAspect = 1080 / 1920;  // the game's portrait screen

  function progress(fraction, text) {
    fill.style.width = Math.round(fraction * 100) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
    if (text) label.textContent = text;
  }

  function fail(text) {
    loading.hidden = false;
    loading.classList.add('failed');
    label.textContent = text;
  }

  // The fullscreen button sits in the letterbox margin when there is room for it.
  function placeFullscreen() {
    var w = window.innerWidth, h = window.innerHeight;
    var gameW = Math.min(w, h * kAspect), gameH = Math.min(h, w / kAspect);
    var s = fullscreen.style;
    s.left = s.right = s.top = s.bottom = '';
    if ((h - gameH) / 2 >= 48) {
      s.left = (w - 44) / 2 + 'px';
      s.bottom = ((h - gameH) / 2 - 44) / 2 + 'px';
    } else if ((w - gameW) / 2 >= 48) {
      s.right = ((w - gameW) / 2 - 44) / 2 + 'px';
      s.bottom = '8px';
    } else {
      s.right = '4px';
      s.bottom = '4px';
    }
  }

  var canFullscreen = !!(document.documentElement.requestFullscreen ||
                         document.documentElement.webkitRequestFullscreen);
  function updateFullscreen() {
    var on = document.fullscreenElement || document.webkitFullscreenElement;
    fullscreen.hidden = !canFullscreen || !!on || !loading.hidden;
    placeFullscreen();
  }
  fullscreen.addEventListener('click', function () {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    Promise.resolve(request.call(root, {navigationUI: 'hide'})).then(function () {
      if (screen.orientation && screen.orientation.lock)
        screen.orientation.lock('portrait').catch(function () {});
    }).catch(function () {});
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', updateFullscreen);
  document.addEventListener('webkitfullscreenchange', updateFullscreen);
  window.addEventListener('resize', updateFullscreen);

  // Back: one history entry of our own; going back from it presses the game's exit
  // button, and leaves the page only when no screen takes it.
  function guardHistory() {
    history.pushState({vortana: true}, '');
  }
  window.addEventListener('popstate', function () {
    if (Module.calledRun && Module.ccall('vortana_back', 'number', [], []))
      guardHistory();
    else
      history.back();
  });

  window.Module = {
    canvas: canvas,
    setStatus: function (text) {
      // The data download reports "… (loaded/total)".
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) progress(Number(m[1]) / Math.max(1, Number(m[2])), 'Φόρτωση…');
      else if (text) progress(1, 'Εκκίνηση…');
    },
    onRuntimeInitialized: function () {
      progress(1, 'Εκκίνηση…');
      // main runs next and its first frame is drawn on the coming animation frame.
      requestAnimationFrame(function () { requestAnimationFrame(started); });
    },
    onAbort: function () {
      fail('Το παιχνίδι σταμάτησε απροσδόκητα. Ανανεώστε τη σελίδα.');
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  // The first frame of the game is drawn: the page gives way to it.
  var shown = false;
  function started() {
    if (shown) return;
    shown = true;
    loading.hidden = true;
    guardHistory();
    updateFullscreen();
    canvas.focus();
    window.vortanaStartedAt = performance.now();
  }
  window.addEventListener('error', function (e) {
    if (!shown) fail('Το παιχνίδι δεν μπόρεσε να φορτωθεί: ' + (e.message || 'σφάλμα'));
  });
  if (typeof WebAssembly !== 'object')
    fail('Αυτός ο φυλλομετρητής δεν τρέχει WebAssembly.');
})();
