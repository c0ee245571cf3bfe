#!/usr/bin/python3
"""The last line of make test: what each suite ran and whether all of it passed.

    test_verdict.py RESULTS_DIR SUITE...

A ctest suite NAME left RESULTS_DIR/NAME.xml (ctest --output-junit); the fuzz suite left
RESULTS_DIR/fuzz.log (libFuzzer's output). A suite without its file did not build or did not
run. Exits 1 unless every suite passed.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# What a sanitizer suite is built with, for the verdict.
SUITE_NOTES = {"sanitizer": " (clang, ASan + UBSan)"}
# ctest marks a test it skipped on purpose with these; any other "not run" is a fault, such as
# a test whose executable was never built.
DELIBERATE_SKIPS = ("SKIP_RETURN_CODE", "SKIP_REGULAR_EXPRESSION", "Disabled")


def first_failed_case(output):
    """The first failing case a test printed: a GoogleTest case or a Python unittest."""
    for pattern in (r"^\[  FAILED  \] (\S+)", r"^(?:FAIL|ERROR): (\S+ \(\S+\))"):
        found = re.search(pattern, output, re.MULTILINE)
        if found:
            return found.group(1)
    return None


def ctest_suite(name, results):
    """(passed, text) of the suite NAME from its JUnit file."""
    path = results / f"{name}.xml"
    if not path.exists():
        return False, f"{name}: did not build or did not run (see above)"
    failed, skipped, seeds = [], 0, []
    cases = ElementTree.parse(path).getroot().findall("testcase")
    for case in cases:
        output = case.findtext("system-out") or ""
        seeds += re.findall(r"^monkey seed (\d+)", output, re.MULTILINE)
        skip = case.find("skipped")
        if case.find("failure") is not None or (
            skip is not None and not skip.get("message", "").startswith(DELIBERATE_SKIPS)
        ):
            failed.append((case.get("name"), first_failed_case(output)))
        elif skip is not None:
            skipped += 1
    note = SUITE_NOTES.get(name, "")
    seed = f", monkey seed {seeds[0]}" if seeds else ""
    if failed:
        test, case = failed[0]
        where = f"{test} ({case})" if case else test
        return False, (
            f"{name}{note}: {len(failed)} of {len(cases)} tests failed, the first {where}{seed}"
        )
    skips = f" ({skipped} skipped)" if skipped else ""
    return True, f"{len(cases)} {name} tests{skips}{note}{seed}"


def fuzz_suite(results):
    """(passed, text) of the fuzzer's run from its log."""
    log = results / "fuzz.log"
    if not log.exists():
        return False, "fuzz: did not build or did not run (see above)"
    text = log.read_text(errors="replace")
    done = re.search(r"^Done (\d+) runs in (\d+) second", text, re.MULTILINE)
    fixed = len(re.findall(r"^Executed .* in \d+ ms$", text, re.MULTILINE))
    if done:
        first = f"{fixed} large stores, then " if fixed else ""
        return True, (
            f"fuzz {first}{done.group(2)} s, {done.group(1)} runs, no crash (log: {log})"
        )
    runs = re.findall(r"^#(\d+)\s", text, re.MULTILINE)
    after = f" after {runs[-1]} runs" if runs else ""
    reason = re.search(r"^(?:==\d+==\s*)?(?:ERROR: .*|store fuzzer: .*|SUMMARY: .*)$", text,
                       re.MULTILINE)
    why = f": {reason.group(0)}" if reason else ""
    return False, f"fuzz: failed{after}{why} (log: {log})"


def main():
    results = Path(sys.argv[1])
    verdicts = [fuzz_suite(results) if suite == "fuzz" else ctest_suite(suite, results)
                for suite in sys.argv[2:]]
    passed = all(ok for ok, _ in verdicts)
    print(f"make test: {'passed' if passed else 'FAILED'}: " + "; ".join(t for _, t in verdicts))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
