#!/usr/bin/python3
"""Runs a test program built for the browser in a page of headless
Chromium, served on 127.0.0.1 only, and passes on what it printed and its
exit code.
    run_in_browser.py PROGRAM.js [ARGS...]"""

import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Site, chromium, wait_for  # noqa: E402

PAGE = """<!doctype html><meta charset="utf-8"><body><script>
var Module = {{arguments: {arguments}, output: [], exitCode: null,
  print: (text) => Module.output.push(text), printErr: (text) => Module.output.push(text),
  onExit: (code) => {{ Module.exitCode = code; }}}};
</script><script src="{script}"></script>"""


def main():
    program = os.path.abspath(sys.argv[1])
    folder = os.path.dirname(program)
    with tempfile.NamedTemporaryFile("w", suffix=".html", dir=folder, delete=False) as page:
        page.write(PAGE.format(arguments=json.dumps(sys.argv[2:]), script=os.path.basename(program)))
    site = Site(folder)
    driver = chromium()
    try:
        driver.get(site.url + os.path.basename(page.name))
        code = wait_for(lambda: driver.execute_script("return Module.exitCode === null ? null : [Module.exitCode]"),
                        "the test program to end", timeout=110)[0]
        print("\n".join(driver.execute_script("return Module.output")))
    finally:
        driver.quit()
        site.stop()
        os.remove(page.name)
    sys.exit(code)


if __name__ == "__main__":
    main()
