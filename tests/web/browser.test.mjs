// The web build in headless Chromium: the page starts the game with the
// arguments in its address, a player starts ARCADE, taps through the
// cut-scene and flies with Space; the report shows real-time pacing, play and
// the served configuration, and the progress saved survives a reload.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { findChromium, launchChromium } from "./chromium.mjs";
import { decodePng, litShare } from "./png.mjs";
import { serveSite } from "./site-server.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = process.env.ORVANE_WEB_SITE || join(root, "build", "web", "site");
const chromium = findChromium();
const built = existsSync(join(site, "orvane.wasm"));
const skip = !chromium
  ? "no chromium on PATH (set CHROMIUM)"
  : !built
    ? `no web build in ${site} (bash tools/web.sh makes it)`
    : false;
if (skip) console.log(`# skipped: ${skip}`);

// Served by the test's own server, as the game's server would.
const TEXTS = {
  "/config.txt": "45,20,3",
  // Past the 4096 bytes a configuration may have: read whole, then refused.
  "/long.txt": "45,20,3" + " ".repeat(5000),
  // So far past that the request is stopped while it comes.
  "/huge.txt": "45,20,3" + " ".repeat(50_000_000),
};
const DEFAULT_CONFIG = { secondsBetweenAds: 30, minScoreBeforeForcedInterstitials: 10, numGamesNeededBetweenAds: 1 };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(what, probe, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// The last line of the page's report, or null before the game writes one.
async function lastLine(page) {
  const text = await page
    .evaluate("typeof Module === 'object' && Module.FS?.analyzePath('/report.jsonl').exists ? Module.readReport() : ''")
    .catch(() => ""); // the page is loading again
  const lines = text.split("\n").filter(Boolean);
  return lines.length ? JSON.parse(lines[lines.length - 1]) : null;
}

function addressOf(server, configPath) {
  const configUrl = `${server.origin}${configPath}`;
  return `${server.origin}/index.html?report&config-url=${encodeURIComponent(configUrl)}`;
}

async function startScreen(page) {
  const line = await waitFor("the start screen", async () => {
    const line = await lastLine(page);
    return line && line.frame > 30 && line;
  });
  assert.equal(line.gameState, "WAIT_FOR_FIRST_INPUT");
}

// Game frames against the wall clock, over a few seconds of the start screen.
async function assertRealTime(page) {
  const before = await lastLine(page);
  const startedAt = Date.now();
  await sleep(3000);
  const after = await lastLine(page);
  const rate = (after.frame - before.frame) / ((Date.now() - startedAt) / 1000);
  assert.ok(rate > 54 && rate < 66, `${rate.toFixed(1)} game frames per second`);
  assert.ok(Math.abs(after.time - after.frame / 60) < 1e-6, "a game frame is 1/60 s");
}

// The page's own copy of the saves to IndexedDB, started after the frame
// that saved, is over.
async function savesCopied(page) {
  await waitFor("the saves' copy", () => page.evaluate("!savesSync.scheduled && !savesSync.running"));
}

// Loads the page again and waits until the new one has loaded, so that what
// is read next comes from it.
async function reload(page) {
  const loaded = new Promise((resolve) => page.on("Page.loadEventFired", resolve));
  await page.send("Page.reload");
  await loaded;
}

async function click(page, x, y) {
  for (const type of ["mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
}

async function pressSpace(page) {
  for (const type of ["keyDown", "keyUp"])
    await page.send("Input.dispatchKeyEvent", { type, code: "Space", key: " ", windowsVirtualKeyCode: 32 });
}

test("the web build plays in a browser and keeps its saves", { skip, timeout: 180000 }, async () => {
  const server = await serveSite(site, TEXTS);
  const page = await launchChromium(chromium);
  const exceptions = [];
  try {
    page.on("Runtime.exceptionThrown", (e) =>
      exceptions.push(e.exceptionDetails.exception?.description || e.exceptionDetails.text),
    );
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
    await page.send("Page.navigate", { url: addressOf(server, "/config.txt") });
    await startScreen(page);

    await assertRealTime(page);

    await waitFor("the served configuration", async () => (await lastLine(page)).config.secondsBetweenAds === 45);
    assert.deepEqual((await lastLine(page)).config, {
      secondsBetweenAds: 45,
      minScoreBeforeForcedInterstitials: 20,
      numGamesNeededBetweenAds: 3,
    });

    // ARCADE, where the start screen draws it on a 1280x720 page.
    await click(page, 450, 400);
    await waitFor("ARCADE", async () => (await lastLine(page)).gameMode === "ARCADE");
    const playing = await waitFor(
      "PLAYING",
      async () => {
        const line = await lastLine(page);
        if (line.gameState === "PLAYING") return line;
        await click(page, 640, 360);
        await sleep(400);
        return null;
      },
      60,
    );
    assert.equal(playing.gameMode, "ARCADE");

    // A hidden tab holds the run, as a lost focus does; P lets it go on.
    await page.evaluate(
      "Object.defineProperty(document, 'hidden', { value: true, configurable: true });" +
        "document.dispatchEvent(new Event('visibilitychange'))",
    );
    await waitFor("the pause", async () => (await lastLine(page)).paused);
    await page.evaluate("delete document.hidden");
    await page.send("Input.dispatchKeyEvent", { type: "keyDown", code: "KeyP", key: "p", windowsVirtualKeyCode: 80 });
    await page.send("Input.dispatchKeyEvent", { type: "keyUp", code: "KeyP", key: "p", windowsVirtualKeyCode: 80 });
    await waitFor("the run going on", async () => !(await lastLine(page)).paused);

    // Flying: Space flaps; the hero rises above where gravity alone takes him.
    const flown = [];
    for (let i = 0; i < 12; i++) {
      await pressSpace(page);
      await sleep(250);
      flown.push((await lastLine(page)).hero.y);
    }
    assert.ok(new Set(flown).size > 3, `the hero moves: ${flown.join(", ")}`);

    const { data } = await page.send("Page.captureScreenshot", { format: "png" });
    const lit = litShare(decodePng(Buffer.from(data, "base64")));
    assert.ok(lit > 0.5, `${(lit * 100).toFixed(0)}% of the screenshot is lit`);

    // Left to fall, the hero dies, and the game saves the death.
    const died = await waitFor("a death saved", async () => {
      const line = await lastLine(page);
      return line.save.arcadeDeaths > 0 && line;
    }, 60);
    await savesCopied(page);
    const saved = await page.evaluate("Module.FS.readFile('/orvane/prefs.json', { encoding: 'utf8' })");

    await reload(page);
    const reloaded = await waitFor("the game after the reload", async () => {
      const line = await lastLine(page);
      return line && line.frame > 5 && line;
    });
    assert.equal(reloaded.save.arcadeDeaths, died.save.arcadeDeaths);
    assert.equal(await page.evaluate("Module.FS.readFile('/orvane/prefs.json', { encoding: 'utf8' })"), saved);
    assert.deepEqual(exceptions, []);
  } finally {
    await page.close();
    server.close();
  }
});

test("a configuration the game cannot take leaves the built-in one", { skip, timeout: 120000 }, async (t) => {
  const server = await serveSite(site, TEXTS);
  const page = await launchChromium(chromium);
  const stopped = new Set();
  const urls = new Map();
  page.on("Network.requestWillBeSent", (e) => urls.set(e.requestId, new URL(e.request.url).pathname));
  page.on("Network.loadingFailed", (e) => e.canceled && stopped.add(urls.get(e.requestId)));
  const exceptions = [];
  page.on("Runtime.exceptionThrown", (e) => exceptions.push(e.exceptionDetails.text));
  try {
    await page.send("Runtime.enable");
    await page.send("Network.enable");
    for (const [name, path, stops] of [
      ["a body past the cap", "/long.txt", false],
      ["a body far past the cap", "/huge.txt", true],
      ["an HTTP error", "/missing.txt", false],
    ]) {
      await t.test(name, async () => {
        await page.send("Page.navigate", { url: addressOf(server, path) });
        await startScreen(page);
        // A fetch from this machine ends in milliseconds.
        await sleep(2000);
        assert.deepEqual((await lastLine(page)).config, DEFAULT_CONFIG);
        if (stops) assert.ok(stopped.has(path), "the transfer is stopped");
        assert.deepEqual(exceptions, []);
      });
    }
  } finally {
    await page.close();
    server.close();
  }
});

test("a display faster than the game does not run it faster", { skip, timeout: 60000 }, async (t) => {
  const server = await serveSite(site, TEXTS);
  // Animation frames as fast as the machine draws them, not at 60 Hz.
  const page = await launchChromium(chromium, { extraFlags: ["--disable-frame-rate-limit", "--disable-gpu-vsync"] });
  try {
    await page.send("Runtime.enable");
    await page.send("Page.navigate", { url: addressOf(server, "/config.txt") });
    await startScreen(page);
    await sleep(2000); // the start's loading done
    const refreshes = await page.evaluate(`new Promise((resolve) => {
      let count = 0;
      const start = performance.now();
      const next = () => (++count, performance.now() - start < 2000 ? requestAnimationFrame(next) : resolve(count / 2));
      requestAnimationFrame(next);
    })`);
    if (refreshes < 70) {
      t.skip(`this machine draws only ${refreshes} frames a second`);
      return;
    }
    await assertRealTime(page);
  } finally {
    await page.close();
    server.close();
  }
});

test("a damaged save is kept aside in the browser as on the desktop", { skip, timeout: 90000 }, async () => {
  const server = await serveSite(site, TEXTS);
  const page = await launchChromium(chromium);
  const savedFiles = () => page.evaluate("Module.FS.readdir('/orvane').filter((f) => !f.startsWith('.'))");
  try {
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Page.navigate", { url: addressOf(server, "/config.txt") });
    await startScreen(page);
    await page.evaluate("Module.FS.writeFile('/orvane/prefs.json', '{ \"orvane.arcadeStage\": 2,'); true");
    await savesCopied(page);

    await reload(page);
    await startScreen(page);
    assert.equal((await lastLine(page)).save.arcadeStage, 0);
    const kept = (await savedFiles()).filter((f) => f.startsWith("prefs.json.damaged-"));
    assert.equal(kept.length, 1, "the damaged file is kept under a name of its own");

    await reload(page);
    await startScreen(page);
    assert.deepEqual(
      (await savedFiles()).filter((f) => f.startsWith("prefs.json.damaged-")),
      kept,
      "and stays kept",
    );
  } finally {
    await page.close();
    server.close();
  }
});
