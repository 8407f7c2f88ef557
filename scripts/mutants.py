#!/usr/bin/env python3
"""Mutation testing of all product code: the run-time functions, the class
library (its shared files and its three implementations, C++ and
JavaScript) and the drill. Each mutant is one small fault put into a copy
of the sources; it is built incrementally in each preset that compiles its
file (the shared code in all of them; the sanitizers' only where it may be
a fault of memory), and the tests that can reach the file (by their ctest
labels) run, those that killed most first, until one fails (killed). A
mutant no test notices in any preset survives. Mutants listed in scripts/mutants-equivalent.txt cannot
change what a user sees or what the program keeps, and are left out of the
score.

    scripts/mutants.py [--list] [--listed] [--quick] [--again] [--changed=BASE] [--operator=NAME]
                       [--jobs=N] [--desktops=M] [FILE|FILE:LINE|FOLDER...]

FILE or FOLDER limits the run to those sources, FILE:LINE to one line; --list prints the mutants
and stops; --quick leaves out the tests of the real program on a desktop,
to find the survivors sooner (a mutant only they kill then survives);
--listed tries only the listed mutants, as if they were not listed, and
reports for each whether a test kills it (in build-mutants/listed-results.json
too, where a run of some files or lines keeps the last results of the others);
--again tries only what the last run did not kill, and mutants of lines that
changed since; --changed=BASE tries only the lines changed since the commit
BASE, committed or not; --operator=NAME only the mutants of one kind (as
--list names them, e.g. removed_statements). N copies (one for every two cores) are built and
tried side by side; of the tests that start a program of their own (a
desktop, Wine, a browser), M run at a time (one for every five cores). The
copies and their builds are kept in build-mutants/, so a second run builds
only what changed; a run of some files keeps the last results of the others.
Not part of the test command."""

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
           "src/program/*.cpp", "src/program/*.h"] + [
           f"src/forms/{toolkit}/*.{ext}" for toolkit in ("qt", "windows", "web") for ext in ("cpp", "h", "js")]

# Where a file's mutants are built (the presets that compile it, in the
# order they are tried) and which tests can reach it there: ctest label
# selections, each tried only if the tests before it passed. A mutant
# survives only if it passes in every preset. The first folder that holds
# the file decides.
BROWSERS = [["-L", "chromium"], ["-L", "webkit|firefox"]]
SUITES = [
    ("src/forms/qt/", [("test", [["-LE", "toolkit-free"]])]),
    ("src/forms/windows/", [("windows", [["-LE", "toolkit-free"]])]),
    # A browser's mutant meets Chromium first; the other engines only where it passes.
    ("src/forms/web/", [("web", [s + ["-LE", "toolkit-free"] for s in BROWSERS])]),
    # The shared code: every test can reach it, in every preset; the cheap
    # ones first. The sanitizers only see what may be a fault of memory.
    ("src/", [("test", [[]]), ("asan", [[]]), ("web", BROWSERS), ("windows", [[]])]),
]
MEMORY_ONLY = {"asan"}


def suite_of(path):
    return next(tries for folder, tries in SUITES if path.startswith(folder))


def may_touch_memory(m):
    """Whether the mutant could read or write where it should not, or free
    or keep something at the wrong time: a bound, a size or an index
    changed, or a call left out that frees, resets, detaches or forgets."""
    if m["operator"] in ("relational", "constants", "hexadecimals"):
        return True
    return m["operator"] in ("removed_calls", "removed_statements") and bool(re.search(
        r"reset|release|free|delete|Forget|Detach|destroy|clear|erase|remove|close|= nullptr", m["before"], re.I))


RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==", "===": "!==", "!==": "==="}


def relational(code):
    # Spaced on both sides, as the house style writes a binary operator;
    # template brackets and arrows are not.
    for m in re.finditer(r"(?<= )(===|!==|<=|>=|==|!=|<|>)(?= )", code):
        yield m.start(), m.group(), RELATIONAL[m.group()]


def constants(code):
    for m in re.finditer(r"(?<![\w.])(\d+)([uU]?)(?![\w.'])", code):
        value = int(m.group(1))
        for changed in (value + 1, value - 1):
            if changed >= 0:
                yield m.start(), m.group(), f"{changed}{m.group(2)}"


def hexadecimals(code):
    for m in re.finditer(r"(?<![\w.])0([xX])([0-9A-Fa-f]+)(?![\w.])", code):
        digits = m.group(2)
        value = int(digits, 16)
        for changed in (value + 1, value - 1):
            if changed >= 0:
                text = f"{changed:0{len(digits)}{'X' if digits.upper() == digits else 'x'}}"
                yield m.start(), m.group(), f"0{m.group(1)}{text}"


def characters(code, line):
    """C++ character literals one code point up or down: 'f' to 'e' and 'g'.
    Found in the line itself, where the masked code has blanked them."""
    for start, end in literal_spans(line):
        literal = line[start:end]
        if len(literal) == 3 and literal[0] == "'" and start < len(code):
            for changed in (ord(literal[1]) + 1, ord(literal[1]) - 1):
                if 0x20 <= changed < 0x7F and chr(changed) not in "'\\":
                    yield start, literal, f"'{chr(changed)}'"


def if_condition(code):
    """The condition of an if or while that starts the line, and its column."""
    m = re.match(r"\s*(?:\} else )?(?:if|while) \(", code)
    if not m:
        return None
    depth = 1
    for i in range(m.end(), len(code)):
        depth += {"(": 1, ")": -1}.get(code[i], 0)
        if depth == 0:
            return m.end(), code[m.end():i]
    return None


def conditions(code):
    found = if_condition(code)
    if found:
        for value in ("true", "false"):
            yield found[0], found[1], value


def logical(code):
    for m in re.finditer(r"(?<= )(&&|\|\|)(?= )", code):
        yield m.start(), m.group(), "||" if m.group() == "&&" else "&&"


def removed_calls(code, javascript):
    # A statement of its own that is a call: an object's method or a function;
    # in JavaScript also one behind an if on the same line.
    found = if_condition(code) if javascript else None
    start = found[0] + len(found[1]) + 2 if found else len(code) - len(code.lstrip())
    if re.match(r"(?!return\b|throw\b|delete\b)(?:await )?[A-Za-z_$][\w:$]*(?:(?:\.|->)[\w$]+)*(?:<[\w:*, ]*>)?\(.*\);$",
                code[start:]):
        yield start, code[start:], ";"


def returned_defaults(code, javascript):
    m = re.search(r"(\breturn )(.+);$", code)
    default = "undefined" if javascript else "{}"
    if m and m.group(2) not in ("{}", "nullptr", "false", "0", "true", "null", "undefined"):
        yield m.start(2), m.group(2), default


# What a statement may change: a name, a member, an element, a dereference.
TARGET = r"[*&]?[A-Za-z_$][\w$]*(?:(?:\.|->|::)[\w$]+|\[[^\]]*\])*"


def removed_statements(code):
    """A statement of its own that is neither a call nor a declaration: an
    assignment, an increment, a delete, a break or a continue; also one
    behind an if on the same line."""
    found = if_condition(code)
    start = found[0] + len(found[1]) + 2 if found else len(code) - len(code.lstrip())
    if re.match(rf"(?:{TARGET} (?:[-+*/%|&^]|<<|>>)?= .+|(?:\+\+|--){TARGET}|{TARGET}(?:\+\+|--)"
                rf"|delete (?:\[\] )?{TARGET}|break|continue);$", code[start:]):
        yield start, code[start:], ";"


OPERATORS = [relational, constants, hexadecimals, characters, conditions, logical, removed_calls,
             removed_statements, returned_defaults]


def literal_spans(line):
    """Where the line's strings and characters are (start, end), up to a comment."""
    spans, quote, i = [], None, 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                spans.append((begun, i + 1))
                quote = None
        elif c in "\"'`" and not (c == "'" and i > 0 and line[i - 1].isalnum()):
            quote, begun = c, i
        elif line.startswith("//", i) or line.startswith("/*", i):
            break
        i += 1
    if quote:
        spans.append((begun, len(line)))
    return spans


def masked(line):
    """The line with strings, characters and comments blanked out."""
    out = list(line)
    end = len(line)
    for start, stop in literal_spans(line):
        out[start:stop] = " " * (stop - start)
    for m in re.finditer(r"//|/\*", line):
        if not any(start <= m.start() < stop for start, stop in literal_spans(line)):
            end = m.start()
            break
    return "".join(out[:end]).rstrip()


def mutants_of(path):
    lines = (ROOT / path).read_text(encoding="utf-8").split("\n")
    javascript = path.endswith(".js")
    # The browser's own code in the shared files is left to its preset's
    # files: the shared ones are tried on Qt.
    skipped = "native" if path.startswith("src/forms/web/") else "web"
    branches = []  # per open #if: "web" for the browser's alone, "native", or ""
    continued = False
    commented = False  # inside a block comment
    last = ""  # the line before, to tell apart lines that read the same
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if commented or stripped.startswith("/*"):
            commented = "*/" not in stripped
            continue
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
        if skipped in branches or not code.strip() or code.strip().startswith(("#", "static_assert")) \
                or "virtual " in code:
            continue
        for operator in OPERATORS:
            if operator in (removed_calls, removed_statements) and not starts_statement:
                continue
            if operator is characters:
                found = [] if javascript else operator(code, line)
            elif operator in (removed_calls, returned_defaults):
                found = operator(code, javascript)
            else:
                found = operator(code)
            for column, before, after in found:
                # Found in the masked code; named and replaced as written.
                before = line[column:column + len(before)]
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


def too_wide(mutants, listed):
    """The entries that cover mutants of more than one kind: an entry names
    one mutant or one family of them, so that a new kind of fault on a
    listed line is tried."""
    for pattern, matcher, _ in listed:
        if len({m["operator"] for m in mutants if matcher.match(key(m))}) > 1:
            yield pattern


def listed_reason(m, listed):
    return next((reason for _, matcher, reason in listed if matcher.match(key(m))), None)


def run(*command, cwd):
    return subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def run_test(*command, cwd):
    """Whether the test passed, and what it printed."""
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace")
    return done.returncode == 0, done.stdout


# The tests that start a program of their own (on a desktop, under Wine, in
# a browser) take turns, a few at a time (--desktops): more side by side
# would only slow each other past their limits.
DESKTOPS = threading.Semaphore(1)
KILLS_LOG_LOCK = threading.Lock()


class Copy:
    """A copy of the sources with its own build of each preset it needs."""

    def __init__(self, number):
        self.tree = WORK / f"tree-{number}"
        self.fixtures = {}  # per preset: the tests that set up and clean up what the others share

    def build(self, preset):
        return self.tree / f"build-{preset}"

    def update(self, presets):
        """The sources as they are in the working tree. Only files whose
        content differs are copied, stamped now, so that the build redoes
        what depends on them and no more. A file's mode goes with it: the
        tests run some scripts by their own name."""
        files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=ROOT, check=True,
                               capture_output=True, text=True).stdout.split("\n")
        for name in filter(None, files):
            source, target = ROOT / name, self.tree / name
            if source.is_file() and (not target.exists() or target.read_bytes() != source.read_bytes()):
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(source, target)
            if source.is_file() and target.stat().st_mode != source.stat().st_mode:
                shutil.copymode(source, target)
        return all(run("cmake", "--preset", preset, cwd=self.tree)
                   and run("cmake", "--build", "--preset", preset, cwd=self.tree) for preset in presets)

    def tests(self, preset, selection):
        """The tests a selection of labels takes, quickest first, each with
        the target it needs built and whether it starts a program of its own."""
        build = self.build(preset)
        listing = json.loads(subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1", *selection],
                                            cwd=self.tree, check=True, capture_output=True, text=True).stdout)
        costs = {}
        cost_file = build / "Testing" / "Temporary" / "CTestCostData.txt"
        if cost_file.exists():
            for row in cost_file.read_text().split("\n"):
                parts = row.split()
                if len(parts) == 3:
                    costs[parts[0]] = float(parts[2])
        tests = []
        fixtures = self.fixtures.setdefault(preset, {"setup": set(), "cleanup": set(), "up": False})
        for test in listing["tests"]:
            roles = {p["name"] for p in test.get("properties", [])}
            # A shared session (Wine's) is set up once for all mutants, not for each test.
            if roles & {"FIXTURES_SETUP", "FIXTURES_CLEANUP"}:
                fixtures["setup" if "FIXTURES_SETUP" in roles else "cleanup"].add(test["name"])
                continue
            command = test["command"]
            built = [a for a in command if a.startswith(str(build)) and Path(a).is_file()]
            # A test program is built on its own, also one run by an emulator
            # (Wine) or in a browser's page; a script needs the whole build.
            runner = command[0].endswith("wine-run.sh") or any(a.endswith("run_in_browser.py") for a in command)
            own = command[0].startswith(str(build))
            target = os.path.relpath(built[0], build) if built and (own or runner) else "all"
            tests.append((costs.get(test["name"], 1e9), test["name"], target, not own))
        return [test[1:] for test in sorted(tests)]

    def killer(self, preset, stages, kills):
        """The first test that fails, or None. Stage by stage, the tests that
        killed most mutants so far go first, then the quickest."""
        built = set()
        # A shared session that does not come up kills nothing: the mutant
        # stays not tried, for --again.
        if not self.start_fixtures(preset):
            return "(not tried)"
        for tests in stages:
            for name, target, separate in sorted(tests, key=lambda test: -kills.get(test[0], 0)):
                if target not in built:
                    # By its preset, which also sets what the build needs (the browser's NODE_PATH).
                    if not run("cmake", "--build", "--preset", preset, "--target", target, cwd=self.tree):
                        return "(build)"
                    built.add(target)
                # By its preset, with the environment its tests run in (the sanitizers' options).
                command = ("ctest", "--preset", preset, "-R", f"^{re.escape(name)}$", "-FA", ".",
                           "--output-on-failure")
                if separate:
                    with DESKTOPS:
                        passed, printed = run_test(*command, cwd=self.tree)
                else:
                    passed, printed = run_test(*command, cwd=self.tree)
                if not passed:
                    # Kept, to tell a kill from a test that failed for reasons of its own.
                    with KILLS_LOG_LOCK, open(WORK / "kills.log", "a", encoding="utf-8") as kills_log:
                        kills_log.write(f"== {name} in {self.tree.name}\n{printed}")
                    # A mutant can leave the shared session in a state of its
                    # own (a setting it wrote, a program that hung): the next
                    # mutant meets a new one.
                    self.stop_fixtures(preset)
                    return name
        return None

    def start_fixtures(self, preset):
        """What the preset's tests share is set up, if it is not; a second
        try after a failed one. Whether it is up."""
        fixtures = self.fixtures.get(preset, {"setup": (), "up": True})
        for _ in range(2):
            if fixtures["up"]:
                return True
            fixtures["up"] = all(run("ctest", "--preset", preset, "-R", f"^{re.escape(name)}$",
                                     cwd=self.tree) for name in fixtures["setup"])
            if not fixtures["up"]:
                self.stop_fixtures(preset)  # what came up of it
        return False

    def stop_fixtures(self, preset):
        """What the preset's tests share is taken down, also what came up of
        a failed start; the next test sets it up anew."""
        fixtures = self.fixtures.get(preset)
        if not fixtures:
            return
        for name in fixtures["cleanup"]:
            run("ctest", "--preset", preset, "-R", f"^{re.escape(name)}$", cwd=self.tree)
        fixtures["up"] = False

    def clean_up(self):
        for preset in self.fixtures:
            self.stop_fixtures(preset)

    def try_mutant(self, m, tries, kills):
        """The test that killed the mutant, named with its preset where that
        is not the file's first, or None."""
        source = self.tree / m["file"]
        original = source.read_text(encoding="utf-8")
        lines = original.split("\n")
        lines[m["line"] - 1] = m["mutated"]
        try:
            source.write_text("\n".join(lines), encoding="utf-8")
            for index, (preset, stages) in enumerate(tries):
                if preset in MEMORY_ONLY and not may_touch_memory(m):
                    continue
                killer = self.killer(preset, stages, kills)
                if killer:
                    return killer if index == 0 or killer.startswith("(") else f"{killer} ({preset})"
            return None
        finally:
            source.write_text(original, encoding="utf-8")


def changed_lines(base):
    """The lines of each file that differ from the commit base, as they are
    now in the working tree."""
    diff = subprocess.run(["git", "diff", "-U0", base, "--", "src"], cwd=ROOT, check=True, capture_output=True,
                          text=True).stdout
    lines, path = {}, None
    for row in diff.split("\n"):
        if row.startswith("+++ "):
            path = row[6:] if row.startswith("+++ b/") else None
        elif row.startswith("@@") and path:
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            first, count = int(m.group(1)), int(m.group(2) or 1)
            lines.setdefault(path, set()).update(range(first, first + count))
    return lines


def main(arguments):
    global DESKTOPS
    known = ("--listed", "--list", "--quick", "--again", "--changed=", "--operator=", "--jobs=", "--desktops=")
    if any(a.startswith("-") and not a.startswith(known) for a in arguments):
        print(__doc__)
        return 2
    listing = "--list" in arguments
    listed_only = "--listed" in arguments
    quick = "--quick" in arguments
    again = "--again" in arguments
    base = next((a.split("=", 1)[1] for a in arguments if a.startswith("--changed=")), None)
    jobs = next((int(a.split("=")[1]) for a in arguments if a.startswith("--jobs=")),
                max(2, (os.cpu_count() or 2) // 2))
    DESKTOPS = threading.Semaphore(next((int(a.split("=")[1]) for a in arguments if a.startswith("--desktops=")),
                                        max(1, (os.cpu_count() or 2) // 5)))
    only = [a.rstrip("/") for a in arguments if not a.startswith("--")]
    lines = {}  # FILE:LINE arguments: only those lines of the file
    for o in only:
        if match := re.fullmatch(r"(.+):(\d+)", o):
            lines.setdefault(match[1], set()).add(int(match[2]))
    only = [re.sub(r":\d+$", "", o) for o in only]
    paths = sorted({str(p.relative_to(ROOT)) for pattern in SOURCES for p in ROOT.glob(pattern)})
    if only:
        paths = [p for p in paths if any(p == o or p.startswith(o + "/") for o in only)]
    mutants = [m for p in paths for m in mutants_of(p) if p not in lines or m["line"] in lines[p]]
    if base:
        changed = changed_lines(base)
        mutants = [m for m in mutants if m["line"] in changed.get(m["file"], ())]
    operator = next((a.split("=", 1)[1] for a in arguments if a.startswith("--operator=")), None)
    if operator:
        mutants = [m for m in mutants if m["operator"] == operator]
    listed = equivalents()
    if listed_only:
        mutants = [m for m in mutants if listed_reason(m, listed)]
    if listing:
        for m in mutants:
            print(f"{m['file']}:{m['line']}:{m['column']}: {m['before']} -> {m['after']}"
                  + (" (listed)" if listed_reason(m, listed) else ""))
        print(f"{len(mutants)} mutants")
        for pattern in too_wide(mutants, listed):
            print(f"listed too widely, over mutants of different kinds: {pattern}")
        return 0

    presets = sorted({preset for m in mutants for preset, _ in suite_of(m["file"])})
    print(f"{len(mutants)} mutants in {len({m['file'] for m in mutants})} files; building {jobs} copies of "
          f"{', '.join(presets)}, the tests run once", flush=True)
    copies = [Copy(n) for n in range(1, jobs + 1)]
    with ThreadPoolExecutor(jobs) as pool:
        if not all(pool.map(lambda copy: copy.update(presets), copies)):
            print("a copy does not build")
            return 1
    # The tests each file's suite runs, stage by stage; all must pass without a mutant.
    suites = {}
    for folder, tries in SUITES:
        if all(preset in presets for preset, _ in tries):
            suites[folder] = [(preset, [[t for t in copies[0].tests(preset, selection)
                                         if not (quick and t[1] == "all")] for selection in selections])
                              for preset, selections in tries]
    for copy in copies:
        copy.fixtures = {preset: {**found, "up": False} for preset, found in copies[0].fixtures.items()}
    for preset in presets:
        check = subprocess.run(["ctest", "--preset", preset], cwd=copies[0].tree,
                               capture_output=True, text=True)
        if check.returncode != 0:
            failed = [m.start() for m in re.finditer(r"\*\*\*(Failed|Timeout|Exception)", check.stdout)]
            print(check.stdout[check.stdout.rfind("\n", 0, failed[0]) + 1 if failed else 0:])
            print(f"the tests of {preset} do not pass without a mutant")
            return 1
    # A mutant killed before stays killed while its line is the same: the
    # tests since then only grew.
    before = {same_line(m): m["killed_by"] for m in previous_results()
              if m["killed_by"] not in (None, "(not tried)")} if again else {}
    began = time.monotonic()
    free = list(copies)
    lock = threading.Lock()
    done = []
    kills = {}
    planned = {same_line(m) for m in mutants}
    previous = previous_results()

    def save():
        """The results so far, after every mutant, so that a run cut short
        goes on with --again. A run of some files or lines keeps what the
        last run found in the others; a mutant not yet tried keeps its last result."""
        finished = {same_line(m) for m in done}
        kept = [m for m in previous if same_line(m) not in finished and (
            same_line(m) in planned or ((only or base) and (m["file"] not in paths or base)))]
        (WORK / "results.json").write_text(json.dumps(kept + done, ensure_ascii=False, indent=1), encoding="utf-8")

    def attempt(m):
        with lock:
            copy = free.pop()
        m["equivalent"] = listed_reason(m, listed)
        m["killed_by"] = "(not tried)"
        started = time.monotonic()
        tries = next(tries for folder, tries in suites.items() if m["file"].startswith(folder))
        try:
            # Listed ones are not tried, but with --listed: they are not scored.
            m["killed_by"] = (None if m["equivalent"] and not listed_only else before.get(same_line(m))
                              or copy.try_mutant(m, tries, dict(kills)))
        finally:
            m["seconds"] = round(time.monotonic() - started, 1)
            with lock:
                free.append(copy)
                done.append(m)
                kills[m["killed_by"]] = kills.get(m["killed_by"], 0) + 1
                state = ("listed" if m["equivalent"] and not listed_only
                         else "survived" if m["killed_by"] is None
                         else "not tried: its tests' shared session did not start" if m["killed_by"] == "(not tried)"
                         else "killed by " + m["killed_by"])
                print(f"[{len(done)}/{len(mutants)} {(time.monotonic() - began) / 60:.0f} min] "
                      f"{m['file']}:{m['line']}: {m['before']} -> {m['after']}: {state}", flush=True)
                if not listed_only:
                    save()
        return m

    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(attempt, mutants))
    for copy in copies:
        copy.clean_up()
        for preset in presets:
            run("cmake", "--build", "--preset", preset, cwd=copy.tree)
    if listed_only:
        return report_listed(results)
    return report(results, listed, time.monotonic() - began, whole_files=not base and not lines)


def report_listed(results):
    """Each listed mutant as a test met it: killed ones are not equivalent."""
    path = WORK / "listed-results.json"
    tried = {same_line(m) for m in results}
    kept = [m for m in json.loads(path.read_text(encoding="utf-8")) if same_line(m) not in tried] if path.exists() else []
    path.write_text(json.dumps(kept + results, ensure_ascii=False, indent=1), encoding="utf-8")
    killed = [m for m in results if m["killed_by"] not in (None, "(build)", "(not tried)")]
    for m in results:
        state = "not killed" if m["killed_by"] is None else m["killed_by"]
        print(f"{state}: {key(m)}  # {m['equivalent']}")
    print(f"\nlisted mutants tried: {len(results)}, killed by a test: {len(killed)}")
    return 1 if killed else 0


def previous_results():
    path = WORK / "results.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else []


def report(results, listed, seconds, whole_files):
    print(f"\n{'file':<36} killed / scored   survived   listed   did not build   minutes")
    files = sorted({m["file"] for m in results})
    folders = sorted({os.path.dirname(f) + "/" for f in files})
    for name in files + folders:
        mine = [m for m in results if m["file"] == name or (name.endswith("/") and os.path.dirname(m["file"]) + "/" == name)]
        unbuilt = [m for m in mine if m["killed_by"] == "(build)"]
        scored = [m for m in mine if m not in unbuilt and not m["equivalent"] and m["killed_by"] != "(not tried)"]
        killed = [m for m in scored if m["killed_by"]]
        equivalent = [m for m in mine if m["equivalent"]]
        if name == folders[0]:
            print()
        print(f"{name:<36} {len(killed):>6} / {len(scored):<6} {len(scored) - len(killed):>10}"
              f" {len(equivalent):>8} {len(unbuilt):>15} {sum(m.get('seconds', 0) for m in mine) / 60:>9.0f}")
    survivors = [m for m in results if m["killed_by"] is None and not m["equivalent"]]
    scored = [m for m in results if m["killed_by"] not in ("(build)", "(not tried)") and not m["equivalent"]]
    print(f"\nscore: {len(scored) - len(survivors)} / {len(scored)} killed, in {seconds / 60:.0f} min")
    untried = [m for m in results if m["killed_by"] == "(not tried)"]
    if untried:
        print(f"not tried, as their tests' shared session did not start: {len(untried)} (again with --again)")
    for m in survivors:
        print(f"survived: {key(m)}")
    tried = {m["file"] for m in results} if whole_files else set()
    for pattern, matcher, _ in listed:
        if pattern.split(" | ")[0] in tried and not any(matcher.match(key(m)) for m in results):
            print(f"listed, but no such mutant any more: {pattern}")
    for pattern in too_wide(results, listed):
        print(f"listed too widely, over mutants of different kinds: {pattern}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
