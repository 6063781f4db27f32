// The page around the game: the loading bar, the one tab that owns the saves,
// fullscreen on request, the back key (the browser's back) as the game's Escape with
// a question before the page is left, the offline copy (sw.js), and what a screen
// reader finds: a live region saying what the game announces and real buttons that
// press the game's own. The game itself is vortana.js, started once this tab owns
// the saves.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var label = document.getElementById('loading-text');
  var fullscreen = document.getElementById('fullscreen');
  var kAspect = 1080 / 1920;  // the game's portrait screen
  var build = document.documentElement.getAttribute('data-build') || '';
  var versioned = /^[0-9a-f]+$/.test(build) ? '?v=' + build : '';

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

  // ------------------------------------------------------------ the notice
  // One panel over the dimmed game: a text and one or two buttons.
  var notice = {
    root: document.getElementById('notice'),
    title: document.getElementById('notice-title'),
    text: document.getElementById('notice-text'),
    yes: document.getElementById('notice-yes'),
    no: document.getElementById('notice-no'),
  };
  function showNotice(title, text, yes, onYes, no, onNo) {
    notice.title.textContent = title;
    notice.text.textContent = text;
    notice.yes.textContent = yes || '';
    notice.yes.hidden = !yes;
    notice.yes.onclick = onYes || null;
    notice.no.textContent = no || '';
    notice.no.hidden = !no;
    notice.no.onclick = onNo || null;
    notice.root.hidden = false;
    updateFullscreen();
    if (yes) notice.yes.focus();
  }
  function hideNotice() {
    notice.root.hidden = true;
    updateFullscreen();
    canvas.focus();
  }

  // ------------------------------------------------------------ fullscreen
  // The button sits in the letterbox margin; without a margin there is none.
  function placeFullscreen() {
    var w = window.innerWidth, h = window.innerHeight;
    var gameW = Math.min(w, h * kAspect), gameH = Math.min(h, w / kAspect);
    var s = fullscreen.style;
    s.left = s.right = s.top = s.bottom = '';
    if ((h - gameH) / 2 >= 48) {
      s.left = (w - 44) / 2 + 'px';
      s.bottom = ((h - gameH) / 2 - 44) / 2 + 'px';
      return true;
    }
    if ((w - gameW) / 2 >= 48) {
      s.right = ((w - gameW) / 2 - 44) / 2 + 'px';
      s.bottom = '8px';
      return true;
    }
    return false;
  }

  var canFullscreen = !!(document.documentElement.requestFullscreen ||
                         document.documentElement.webkitRequestFullscreen);
  function updateFullscreen() {
    var on = document.fullscreenElement || document.webkitFullscreenElement;
    var room = placeFullscreen();
    fullscreen.hidden = !canFullscreen || !!on || !loading.hidden || !notice.root.hidden || !room;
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

  // ------------------------------------------------------------ back
  // One history entry of our own (a reload finds it and adds none); going back from
  // it presses the game's exit button, and asks before leaving when no screen takes it.
  var running = false;
  function guardHistory() {
    if (!(history.state && history.state.vortana)) history.pushState({vortana: true}, '');
  }
  window.addEventListener('popstate', function () {
    if (!notice.root.hidden && notice.no.onclick === stay) {
      stay();  // back again on the question: it is answered "no"
      return;
    }
    if (!running || !owning) {
      history.back();
      return;
    }
    if (Module.ccall('vortana_back', 'number', [], [])) {
      guardHistory();
      return;
    }
    showNotice('ΒΟΡΤΑΝΑ', 'Θέλεις σίγουρα να αφήσεις το παιχνίδι;',
               'Ναι', function () { hideNotice(); history.back(); }, 'Όχι', stay);
  });
  function stay() {
    hideNotice();
    guardHistory();
  }

  // ------------------------------------------------------------ the screen reader
  // What the game says (Module.vortanaAnnounce) in one frame is one line of a live
  // region; what can be pressed (Module.vortanaButtons) are hidden page buttons
  // that press the game's own (vortana_press).
  var reader = {
    polite: document.getElementById('announce'),
    urgent: document.getElementById('announce-now'),
    controls: document.getElementById('controls'),
    said: {polite: [], urgent: []},
    timer: 0,
    lines: 0,
  };
  var kKeptLines = 12;

  function sayLine(region, texts) {
    if (!texts.length) return;
    var line = document.createElement('p');
    line.textContent = texts.join(' ');
    line.dataset.n = String(++reader.lines);  // for tests
    region.appendChild(line);
    while (region.childNodes.length > kKeptLines) region.removeChild(region.firstChild);
  }
  function flushSaid() {
    reader.timer = 0;
    sayLine(reader.polite, reader.said.polite.splice(0));
    sayLine(reader.urgent, reader.said.urgent.splice(0));
  }
  function announce(text, assertive) {
    reader.said[assertive ? 'urgent' : 'polite'].push(String(text));
    if (!reader.timer) reader.timer = setTimeout(flushSaid, 0);
  }

  function pressGame(id) {
    if (running && owning) Module.ccall('vortana_press', 'number', ['number'], [id]);
  }
  function pageButton(entry) {
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.id = String(entry.id);
    button.addEventListener('click', function () { pressGame(entry.id); });
    return button;
  }
  // A button that stays keeps its element and the focus; when the focused one goes,
  // the focus moves to the new set's default button, or its first.
  function showButtons(list) {
    var box = reader.controls;
    var focused = box.contains(document.activeElement) ? document.activeElement : null;
    var old = {};
    Array.prototype.forEach.call(box.children, function (b) { old[b.dataset.id] = b; });
    var next = (Array.isArray(list) ? list : []).map(function (entry) {
      var button = old[entry.id] || pageButton(entry);
      delete old[entry.id];
      if (button.textContent !== entry.caption) button.textContent = entry.caption;
      if (typeof entry.on === 'boolean') button.setAttribute('aria-pressed', String(entry.on));
      else button.removeAttribute('aria-pressed');
      return button;
    });
    Object.keys(old).forEach(function (id) { box.removeChild(old[id]); });
    var same = next.length === box.children.length &&
               next.every(function (b, i) { return box.children[i] === b; });
    if (!same) next.forEach(function (b) { box.appendChild(b); });
    if (!focused) return;
    if (focused.isConnected && document.activeElement !== focused) focused.focus();
    if (!focused.isConnected) {
      var index = (Array.isArray(list) ? list : []).findIndex(function (e) { return e.default; });
      var target = next[index >= 0 ? index : 0];
      if (target) target.focus();
    }
  }
  // Keys on the page's buttons are theirs, not the game's.
  ['keydown', 'keyup', 'keypress'].forEach(function (type) {
    reader.controls.addEventListener(type, function (e) { e.stopPropagation(); });
  });

  // ------------------------------------------------------------ one tab owns the saves
  // With the Web Locks API the lock is the browser's; without it, a heartbeat in
  // localStorage. The owner gives the saves up when another tab asks: it stops the
  // game, waits for the last write-back, then lets go.
  var kLock = 'vortana-saves';
  var tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var locks = navigator.locks && typeof navigator.locks.request === 'function' ? navigator.locks : null;

  var messages = (function () {
    var handlers = [];
    if (locks && typeof BroadcastChannel === 'function') {
      var channel = new BroadcastChannel('vortana');
      channel.onmessage = function (e) { handlers.forEach(function (h) { h(e.data); }); };
      return {send: function (m) { channel.postMessage(m); },
              on: function (h) { handlers.push(h); }};
    }
    window.addEventListener('storage', function (e) {
      if (e.key !== 'vortana-message' || !e.newValue) return;
      try {
        var m = JSON.parse(e.newValue);
        handlers.forEach(function (h) { h(m); });
      } catch (err) { /* not ours */ }
    });
    return {send: function (m) {
              m.at = Date.now();  // a repeated message is still a change
              localStorage.setItem('vortana-message', JSON.stringify(m));
            },
            on: function (h) { handlers.push(h); }};
  })();

  var owner = locks ? (function () {
    var release = null;
    return {
      // `then(true)` once held; `then(false)` when taken and `wait` is false.
      take: function (wait, then) {
        locks.request(kLock, wait ? {} : {ifAvailable: true}, function (lock) {
          if (!lock) {
            then(false);
            return undefined;
          }
          return new Promise(function (resolve) {
            release = resolve;
            then(true);
          });
        });
      },
      give: function () {
        if (release) release();
        release = null;
      },
    };
  })() : (function () {
    // Every take counts up an epoch: an owner whose timers stood still (a hidden tab)
    // finds on its next beat that another tab took the saves meanwhile, and stops.
    var kKey = 'vortana-owner', kEpoch = 'vortana-epoch', kStale = 3000;
    var beat = 0, epoch = '';
    function holder() {
      var v = (localStorage.getItem(kKey) || '').split(' ');
      return v.length === 2 && Date.now() - Number(v[1]) < kStale ? v[0] : '';
    }
    function stamp() { localStorage.setItem(kKey, tabId + ' ' + Date.now()); }
    function give() {
      clearInterval(beat);
      beat = 0;
      if (holder() === tabId) localStorage.removeItem(kKey);
    }
    function check() {
      var current = holder();
      if (localStorage.getItem(kEpoch) !== epoch || (current && current !== tabId)) {
        clearInterval(beat);
        beat = 0;
        lost();
        return;
      }
      stamp();
    }
    window.addEventListener('pagehide', give);
    document.addEventListener('visibilitychange', function () {
      if (beat && !document.hidden) check();
    });
    return {
      take: function (wait, then) {
        var current = holder();
        if (current && current !== tabId) {
          if (wait) setTimeout(function () { owner.take(wait, then); }, 250);
          else then(false);
          return;
        }
        stamp();
        // Two tabs may stamp at once: the later stamp wins, the other one waits.
        setTimeout(function () {
          if (holder() !== tabId) {
            owner.take(wait, then);
            return;
          }
          epoch = String(Number(localStorage.getItem(kEpoch) || 0) + 1);
          localStorage.setItem(kEpoch, epoch);
          beat = setInterval(check, 1000);
          then(true);
        }, 100);
      },
      give: give,
    };
  })();

  var started = false;  // vortana.js was loaded in this tab
  var owning = false;
  var asked = false;  // asked to let go while the game was still loading
  messages.on(function (m) {
    if (m.type !== 'take' || m.from === tabId || !owning) return;
    if (running) handOver();
    else asked = true;
  });

  // The saves were taken without asking (a heartbeat that stood still).
  function lost() {
    if (owning && running) handOver();
    else if (owning) asked = true;
  }

  // The round in progress is kept before the page may be discarded or handed over.
  function pauseGame(paused) {
    if (running && owning) Module.ccall('vortana_pause', null, ['number'], [paused ? 1 : 0]);
  }
  document.addEventListener('visibilitychange', function () { pauseGame(document.hidden); });
  window.addEventListener('pagehide', function () { pauseGame(true); });

  function handOver() {
    pauseGame(true);
    owning = false;
    asked = false;
    if (running) {
      Module.pauseMainLoop();
      var audio = Module.SDL2 && Module.SDL2.audioContext;
      if (audio && audio.suspend) audio.suspend().catch(function () {});  // the other tab sounds
    }
    var letGo = function () {
      owner.give();
      showElsewhere();
    };
    if (started && Module.vortanaStopSaving) Module.vortanaStopSaving(letGo);
    else letGo();
  }

  function showElsewhere() {
    loading.hidden = started;
    showNotice('Το παιχνίδι είναι ανοιχτό σε άλλη καρτέλα',
               'Μπορείς να παίζεις σε μία καρτέλα τη φορά, για να μη χαθεί καμία αποθήκευση.',
               'Παίξε εδώ', claim);
  }

  // Asks the owner to let go and waits for the saves.
  function claim() {
    if (started) {
      // This tab's copy of the saves is old: it starts again from the stored ones.
      sessionStorage.setItem('vortana-claim', '1');
      location.reload();
      return;
    }
    showNotice('Το παιχνίδι είναι ανοιχτό σε άλλη καρτέλα',
               'Περιμένουμε την άλλη καρτέλα να αποθηκεύσει…');
    messages.send({type: 'take', from: tabId});
    owner.take(true, function () {
      hideNotice();
      own();
    });
  }

  function own() {
    owning = true;
    loading.hidden = false;
    if (!started) {
      started = true;
      var script = document.createElement('script');
      script.src = 'vortana.js' + versioned;
      script.async = true;
      document.body.appendChild(script);
    }
  }

  window.Module = {
    canvas: canvas,
    locateFile: function (file, prefix) { return prefix + file + versioned; },
    setStatus: function (text) {
      // The data download reports "… (loaded/total)".
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) progress(Number(m[1]) / Math.max(1, Number(m[2])), 'Φόρτωση…');
      else if (text) progress(1, 'Εκκίνηση…');
    },
    onRuntimeInitialized: function () {
      progress(1, 'Εκκίνηση…');
    },
    // The game starts in steps over a few frames and calls this once its first
    // frame is drawn.
    vortanaShown: function () { shown(); },
    onAbort: function () {
      fail('Το παιχνίδι σταμάτησε απροσδόκητα. Ανανεώστε τη σελίδα.');
    },
    vortanaAnnounce: announce,
    vortanaButtons: showButtons,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  // The first frame of the game is drawn: the page gives way to it.
  function shown() {
    if (running) return;
    running = true;
    loading.hidden = true;
    guardHistory();
    updateFullscreen();
    canvas.focus();
    window.vortanaStartedAt = performance.now();
    if (asked) handOver();
    if ('serviceWorker' in navigator && versioned) {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('Vortana: no offline copy', e);
      });
    }
  }
  window.addEventListener('error', function (e) {
    if (!running) fail('Το παιχνίδι δεν μπόρεσε να φορτωθεί: ' + (e.message || 'σφάλμα'));
  });

  if (typeof WebAssembly !== 'object') {
    fail('Αυτός ο φυλλομετρητής δεν τρέχει WebAssembly.');
  } else if (sessionStorage.getItem('vortana-claim')) {
    sessionStorage.removeItem('vortana-claim');
    claim();
  } else {
    owner.take(false, function (held) {
      if (held) own();
      else showElsewhere();
    });
  }
})();
