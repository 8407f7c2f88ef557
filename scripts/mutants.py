#!/usr/bin/env python3
"""Mutation testing of the code that is the same on every toolkit: the
run-time functions, the class library's shared files and the drill. Each
mutant is one small fault put into a copy of the sources; it is built
incrementally, and the tests run, quickest first, until one fails (killed).
A mutant no test notices survives. Mutants listed in
scripts/mutants-equivalent.txt cannot change what a user sees or what the
program keeps, and are left out of the score.

    scripts/mutants.py [--list] [--quick] [--again] [--jobs=N] [FILE...]

FILE limits the run to those sources; --list prints the mutants and stops;
--quick leaves out the tests of the real program on a desktop, to find the
survivors sooner (a mutant only they kill then survives); --again tries only
what the last run did not kill, and mutants of lines that changed since.
N copies (one for every two cores) are built and tried side by side; the
tests of the real program on a desktop take turns. The copies and their
builds are kept in build-mutants/, so a second run builds only what changed;
a run of some files keeps the last results of the others. Not part of the
test command: it takes about two hours on two cores, 25 minutes on 15."""

import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build-mutants"
EQUIVALENT = ROOT / "scripts" / "mutants-equivalent.txt"
SOURCES = ["src/runtime/*.cpp", "src/runtime/*.h", "src/forms/*.cpp", "src/forms/*.h",
           "src/program/*.cpp", "src/program/*.h"]

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}


def relational(code):
    # Spaced on both sides, as the house style writes a binary operator;
    # template brackets and arrows are not.
    for m in re.finditer(r"(?<= )(<=|>=|==|!=|<|>)(?= )", code):
        yield m.start(), m.group(), RELATIONAL[m.group()]


def constants(code):
    for m in re.finditer(r"(?<![\w.])(\d+)([uU]?)(?![\w.'])", code):
        value = int(m.group(1))
        for changed in (value + 1, value - 1):
            if changed >= 0:
                yield m.start(), m.group(), f"{changed}{m.group(2)}"


def conditions(code):
    m = re.match(r"(\s*(?:\} else )?(?:if|while) \()(.*)\)( \{)?$", code)
    if m and balanced(m.group(2)):
        for value in ("true", "false"):
            yield len(m.group(1)), m.group(2), value


def logical(code):
    for m in re.finditer(r"(?<= )(&&|\|\|)(?= )", code):
        yield m.start(), m.group(), "||" if m.group() == "&&" else "&&"


def removed_calls(code):
    # A statement of its own that is a call: an object's method or a function.
    if re.match(r"\s*(?!return\b|throw\b|delete\b)[A-Za-z_][\w:]*(?:(?:\.|->)\w+)*(?:<[\w:*, ]*>)?\(.*\);$", code):
        start = len(code) - len(code.lstrip())
        yield start, code[start:], ";"


def returned_defaults(code):
    m = re.match(r"(\s*return )(.+);$", code)
    if m and m.group(2) not in ("{}", "nullptr", "false", "0", "true"):
        yield len(m.group(1)), m.group(2), "{}"


OPERATORS = [relational, constants, conditions, logical, removed_calls, returned_defaults]


def balanced(text):
    depth = 0
    for c in text:
        depth += {"(": 1, ")": -1}.get(c, 0)
        if depth < 0:
            return False
    return depth == 0


def masked(line):
    """The line with strings, characters and comments blanked out."""
    out, quote, i = [], None, 0
    while i < len(line):
        c = line[i]
        if quote:
            out.append(" ")
            if c == "\\":
                out.append(" ")
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'" and not (c == "'" and i > 0 and line[i - 1].isalnum()):
            quote = c
            out.append(" ")
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out).rstrip()


def mutants_of(path):
    lines = (ROOT / path).read_text(encoding="utf-8").split("\n")
    branches = []  # per open #if: "web" for the browser's alone, "native", or ""
    continued = False
    last = ""  # the line before, to tell apart lines that read the same
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if stripped.startswith("#if"):
            branches.append("" if "__EMSCRIPTEN__" not in stripped else "native" if "!" in stripped else "web")
        elif stripped.startswith("#else") and branches:
            branches[-1] = {"web": "native", "native": "web"}.get(branches[-1], "")
        elif stripped.startswith("#endif") and branches:
            branches.pop()
        code = masked(line)
        previous = last
        last = stripped or last
        starts_statement = not continued
        continued = bool(code.strip()) and not code.rstrip().endswith((";", "{", "}", ":")) \
            and not code.strip().startswith("#")
        # Beside the browser's own code: declarations of pure virtual functions.
        if "web" in branches or not code.strip() or code.strip().startswith(("#", "static_assert")) \
                or "virtual " in code:
            continue
        for operator in OPERATORS:
            if operator is removed_calls and not starts_statement:
                continue
            for column, before, after in operator(code):
                mutated = line[:column] + after + line[column + len(before):]
                yield {"file": path, "line": number, "column": column + 1, "before": before, "after": after,
                       "text": stripped, "previous": previous, "mutated": mutated, "operator": operator.__name__}


def key(m):
    return f"{m['file']} | {m['previous']} / {m['text']} | {m['before']} -> {m['after']} @ {m['column']}"


def same_line(m):
    return (m["file"], m["text"], m["column"], m["before"], m["after"])


def equivalents():
    """The listed mutants: each line 'KEY # reason', where * in KEY stands
    for any text."""
    listed = []
    if EQUIVALENT.exists():
        for entry in EQUIVALENT.read_text(encoding="utf-8").split("\n"):
            if entry.strip() and not entry.startswith("#"):
                pattern, _, reason = entry.partition(" # ")
                matcher = re.compile(".*".join(map(re.escape, pattern.strip().split("*"))) + "$")
                listed.append((pattern.strip(), matcher, reason.strip()))
    return listed


def listed_reason(m, listed):
    return next((reason for _, matcher, reason in listed if matcher.match(key(m))), None)


def run(*command, cwd):
    return subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


# The tests that start the real program on a desktop of their own run one at
# a time: side by side they would only slow each other past their limits.
DESKTOP = threading.Lock()


class Copy:
    """A copy of the sources with its own build of the tests."""

    def __init__(self, number):
        self.tree = WORK / f"tree-{number}"
        self.build = self.tree / "build-test"

    def update(self):
        """The sources as they are in the working tree. Only files whose
        content differs are copied, stamped now, so that the build redoes
        what depends on them and no more."""
        files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=ROOT, check=True,
                               capture_output=True, text=True).stdout.split("\n")
        for name in filter(None, files):
            source, target = ROOT / name, self.tree / name
            if source.is_file() and (not target.exists() or target.read_bytes() != source.read_bytes()):
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(source, target)
        return run("cmake", "--preset", "test", cwd=self.tree) and run("cmake", "--build", str(self.build),
                                                                       cwd=self.tree)

    def tests_quickest_first(self):
        listing = json.loads(subprocess.run(["ctest", "--test-dir", str(self.build), "--show-only=json-v1"],
                                            check=True, capture_output=True, text=True).stdout)
        costs = {}
        cost_file = self.build / "Testing" / "Temporary" / "CTestCostData.txt"
        for row in cost_file.read_text().split("\n"):
            parts = row.split()
            if len(parts) == 3:
                costs[parts[0]] = float(parts[2])
        tests = []
        for test in listing["tests"]:
            program = test["command"][0]
            # A test program is built on its own; a script needs the whole build.
            target = os.path.relpath(program, self.build) if program.startswith(str(self.build)) else "all"
            tests.append((costs.get(test["name"], 1e9), test["name"], target))
        return [(name, target) for _, name, target in sorted(tests)]

    def killer(self, tests, kills):
        """The first test that fails, or None. The tests that killed most
        mutants so far go first, then the quickest."""
        built = set()
        for name, target in sorted(tests, key=lambda test: -kills.get(test[0], 0)):
            if target not in built:
                if not run("cmake", "--build", str(self.build), "--target", target, cwd=self.tree):
                    return "(build)"
                built.add(target)
            command = ("ctest", "--test-dir", str(self.build), "-R", f"^{re.escape(name)}$", "--timeout", "180")
            if target == "all":
                with DESKTOP:
                    passed = run(*command, cwd=self.tree)
            else:
                passed = run(*command, cwd=self.tree)
            if not passed:
                return name
        return None

    def try_mutant(self, m, tests, kills):
        source = self.tree / m["file"]
        original = source.read_text(encoding="utf-8")
        lines = original.split("\n")
        lines[m["line"] - 1] = m["mutated"]
        try:
            source.write_text("\n".join(lines), encoding="utf-8")
            return self.killer(tests, kills)
        finally:
            source.write_text(original, encoding="utf-8")


def main(arguments):
    listing = "--list" in arguments
    quick = "--quick" in arguments
    again = "--again" in arguments
    jobs = next((int(a.split("=")[1]) for a in arguments if a.startswith("--jobs=")),
                max(2, (os.cpu_count() or 2) // 2))
    only = [a for a in arguments if not a.startswith("--")]
    paths = sorted({str(p.relative_to(ROOT)) for pattern in SOURCES for p in ROOT.glob(pattern)})
    if only:
        paths = [p for p in only if p in paths]  # in the order given
    mutants = [m for p in paths for m in mutants_of(p)]
    listed = equivalents()
    if listing:
        for m in mutants:
            print(f"{m['file']}:{m['line']}:{m['column']}: {m['before']} -> {m['after']}"
                  + (" (listed)" if listed_reason(m, listed) else ""))
        print(f"{len(mutants)} mutants")
        return 0

    print(f"{len(mutants)} mutants in {len(paths)} files; building {jobs} copies, the tests run once", flush=True)
    copies = [Copy(n) for n in range(1, jobs + 1)]
    with ThreadPoolExecutor(jobs) as pool:
        if not all(pool.map(Copy.update, copies)):
            print("a copy does not build")
            return 1
    if not run("ctest", "--test-dir", str(copies[0].build), cwd=copies[0].tree):
        print("the tests do not pass without a mutant")
        return 1
    tests = [t for t in copies[0].tests_quickest_first() if not (quick and t[1] == "all")]
    # A mutant killed before stays killed while its line is the same: the
    # tests since then only grew.
    before = {same_line(m): m["killed_by"] for m in previous_results()
              if m["killed_by"] not in (None, "(not tried)")} if again else {}
    began = time.monotonic()
    free = list(copies)
    lock = threading.Lock()
    done = []
    kills = {}

    def attempt(m):
        with lock:
            copy = free.pop()
        m["equivalent"] = listed_reason(m, listed)
        m["killed_by"] = "(not tried)"
        try:
            # Listed ones are not tried: they are not scored.
            m["killed_by"] = (None if m["equivalent"] else before.get(same_line(m))
                              or copy.try_mutant(m, tests, dict(kills)))
        finally:
            with lock:
                free.append(copy)
                done.append(m)
                kills[m["killed_by"]] = kills.get(m["killed_by"], 0) + 1
                state = ("listed" if m["equivalent"] else "survived" if m["killed_by"] is None
                         else "killed by " + m["killed_by"])
                print(f"[{len(done)}/{len(mutants)} {(time.monotonic() - began) / 60:.0f} min] "
                      f"{m['file']}:{m['line']}: {m['before']} -> {m['after']}: {state}", flush=True)
        return m

    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(attempt, mutants))
    for copy in copies:
        run("cmake", "--build", str(copy.build), cwd=copy.tree)
    # A run of some files keeps what the last run found in the others.
    kept = [m for m in previous_results() if m["file"] not in paths] if only else []
    (WORK / "results.json").write_text(json.dumps(kept + results, ensure_ascii=False, indent=1), encoding="utf-8")
    return report(results, listed, time.monotonic() - began)


def previous_results():
    path = WORK / "results.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else []


def report(results, listed, seconds):
    print(f"\n{'file':<34} killed / scored   survived   equivalent   did not build")
    for path in sorted({m["file"] for m in results}):
        mine = [m for m in results if m["file"] == path]
        unbuilt = [m for m in mine if m["killed_by"] == "(build)"]
        scored = [m for m in mine if m not in unbuilt and not m["equivalent"]]
        killed = [m for m in scored if m["killed_by"]]
        equivalent = [m for m in mine if m["equivalent"]]
        print(f"{path:<34} {len(killed):>6} / {len(scored):<6} {len(scored) - len(killed):>10}"
              f" {len(equivalent):>12} {len(unbuilt):>15}")
    survivors = [m for m in results if m["killed_by"] is None and not m["equivalent"]]
    scored = [m for m in results if m["killed_by"] != "(build)" and not m["equivalent"]]
    print(f"\nscore: {len(scored) - len(survivors)} / {len(scored)} killed, in {seconds / 60:.0f} min")
    for m in survivors:
        print(f"survived: {key(m)}")
    for pattern, matcher, _ in listed:
        if not any(matcher.match(key(m)) for m in results):
            print(f"listed, but no such mutant any more: {pattern}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
