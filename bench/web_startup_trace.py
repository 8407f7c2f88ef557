#!/usr/bin/python3
"""Where the wait for the first task goes, from Chromium's performance trace,
cold (a new browser) and warm (a reload), with the CPU slowed down: each task
of at least 2 ms on the page's main thread from navigation to the frame
painted after the program's start, and what its time went to; and when the
files it loaded had come in.
    web_startup_trace.py SITE-FOLDER [SLOWDOWN] [RUNS]   (default 4 times slower, 3 runs: the median one shown)"""

import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Chromium, Site, controlled_by_service_worker, wait_for  # noqa: E402

SITE = sys.argv[1]
SLOWDOWN = float(sys.argv[2]) if len(sys.argv) > 2 else 4
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 3
CATEGORIES = ("devtools.timeline", "disabled-by-default-devtools.timeline", "v8", "v8.execute",
              "disabled-by-default-v8.compile", "v8.wasm", "blink", "blink.user_timing", "loading", "toplevel")
# What a trace event's own time (less its children's) counts as; an event
# not named here counts as what the nearest named one around it does.
KINDS = {
    "ParseHTML": "parse HTML", "CSSParserImpl::parseStyleSheet": "parse CSS",
    "V8.CompileScript": "compile JS", "V8.ParseFunction": "compile JS", "V8.CompileCode": "compile JS",
    "V8.CompileIgnition": "compile JS", "V8.CompileIgnitionFinalization": "compile JS", "V8.PreParse": "compile JS",
    "V8.ParseProgram": "compile JS", "V8.CompileStreamedScript": "compile JS",
    "wasm.CompileLazy": "compile wasm (lazily, at first call)", "v8.wasm.compileConsume": "compile wasm (streaming)",
    "wasm.SyncInstantiate": "instantiate wasm",
    "EvaluateScript": "run JS/wasm", "FunctionCall": "run JS/wasm", "RunMicrotasks": "run JS/wasm",
    "v8.callFunction": "run JS/wasm", "FireAnimationFrame": "run JS/wasm",
    "UpdateLayoutTree": "style", "Document::recalcStyle": "style", "Document::updateStyle": "style",
    "Layout": "layout", "LocalFrameView::layout": "layout",
    "PrePaint": "paint", "Paint": "paint", "Layerize": "paint", "Commit": "paint",
    "MajorGC": "garbage collection", "MinorGC": "garbage collection", "V8.GC_SCAVENGER": "garbage collection",
    "V8.GCFinalizeMC": "garbage collection", "BlinkGC.AtomicPhase": "garbage collection",
    "LocalWindowProxy::Initialize": "new document", "DocumentLoader::CommitNavigation": "new document",
}
# Each file the page loaded, by when its response had come in, on the page's
# clock (from its navigation, as the trace's times are).
ARRIVED = ("return performance.getEntriesByType('resource')"
           ".map((e) => [e.name.split('/').pop(), e.responseEnd]).sort((a, b) => a[1] - b[1])")


def started_page(browser):
    return browser.js("const a = document.querySelectorAll('.zorbix-form input');"
                      "return a.length > 2 && !!a[0].value && !!a[1].value && document.activeElement === a[2]")


def trace(site, warm):
    browser = Chromium(trace=CATEGORIES)
    try:
        browser.cdp("Emulation.setCPUThrottlingRate", {"rate": SLOWDOWN})
        browser.open(site.url + "index.html")
        if warm:
            wait_for(lambda: started_page(browser), "the task")
            controlled_by_service_worker(browser)
            browser.reload()
        wait_for(lambda: started_page(browser), "the task")
        # The paint after the start is in the trace once a frame after it is:
        # the next one may be the one with the task.
        browser.js("return new Promise((done) => requestAnimationFrame(() =>"
                   " requestAnimationFrame(() => setTimeout(done, 0))))")
        return browser.trace_events(), browser.js(ARRIVED)
    finally:
        browser.quit()


def main_thread_tasks(events):
    """The page's main thread's tasks from its navigation, nested; the time 0."""
    start = [e for e in events if e.get("name") == "wasm.SyncInstantiate"][-1]
    page = start["pid"]
    thread = next(e["tid"] for e in events if e.get("ph") == "M" and e["pid"] == page
                  and e["name"] == "thread_name" and e["args"]["name"] == "CrRendererMain")
    zero = max(e["ts"] for e in events if e.get("name") == "navigationStart" and e["pid"] == page
               and e["ts"] < start["ts"])
    timed = sorted((e for e in events if e["pid"] == page and e["tid"] == thread and e.get("ph") == "X"
                    and "dur" in e and e["ts"] >= zero), key=lambda e: (e["ts"], -e["dur"]))
    tasks, open_events = [], []
    for event in timed:
        event["within"] = []
        while open_events and open_events[-1]["ts"] + open_events[-1]["dur"] <= event["ts"]:
            open_events.pop()
        (open_events[-1]["within"] if open_events else tasks).append(event)
        open_events.append(event)
    return tasks, zero, start


def spent(event, kind="other", into=None):
    into = collections.Counter() if into is None else into
    kind = KINDS.get(event["name"], kind)
    into[kind] += event["dur"] - sum(e["dur"] for e in event["within"])
    for inner in event["within"]:
        spent(inner, kind, into)
    return into


def contains(event, name):
    return event["name"] == name or any(contains(e, name) for e in event["within"])


def run(site, warm):
    # Now and then the driver hands over a trace without its last frame;
    # such a run says nothing of the frame with the task, and is made again.
    for _ in range(3):
        events, arrived = trace(site, warm)
        tasks, zero, start = main_thread_tasks(events)
        program = next(t for t in tasks if t["ts"] <= start["ts"] <= t["ts"] + t["dur"])
        painted = next((t for t in tasks if t["ts"] > program["ts"] and contains(t, "PrePaint")), None)
        if painted:
            return tasks, zero, program, painted, arrived
        print("a trace without the frame after the start: run again", file=sys.stderr)
    sys.exit("three traces in a row without the frame after the start")


def report(label, tasks, zero, program, painted, arrived):
    end = painted["ts"] + painted["dur"]
    print(f"{label}: the frame after the program's start painted {(end - zero) / 1000:.1f} ms after navigation")
    files = [f"{name} {at:.0f}" for name, at in arrived if at * 1000 <= end - zero]
    print(f"  in by then (ms): {', '.join(files)}")
    for task in tasks:
        if task["ts"] > end:
            break
        if task["dur"] < 2000:
            continue
        what = ", ".join(f"{kind} {time / 1000:.1f}" for kind, time in spent(task).most_common() if time >= 500)
        mark = "  <- the program's start" if task is program else ""
        print(f"  {(task['ts'] - zero) / 1000:7.1f} ms  {task['dur'] / 1000:6.1f} ms:  {what}{mark}")


def main():
    site = Site(SITE)
    try:
        for warm in (False, True):
            runs = [run(site, warm) for _ in range(RUNS)]
            ends = [r[3]["ts"] + r[3]["dur"] - r[1] for r in runs]
            median = runs[ends.index(sorted(ends)[len(ends) // 2])]
            report(f"Chromium, CPU {SLOWDOWN:g}x slower, {'warm' if warm else 'cold'} (the median of {RUNS}; "
                   f"all: {', '.join(f'{e / 1000:.0f}' for e in sorted(ends))} ms)", *median)
    finally:
        site.stop()


if __name__ == "__main__":
    main()
