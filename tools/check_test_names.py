#!/usr/bin/env python3
"""Fails when a CTest name is not readable: a printout of a parameter value (raw
bytes, an address), spaces or comments in the name, or a parameterised case
known only by its number. A parameterised test names each case from its own
words (tests/support/test_names.h).

Usage: tools/check_test_names.py [build dir]   (default build/default; exit 1 and a list on failure)
"""
import os
import re
import subprocess
import sys

BAD = [
    (re.compile(r'byte object|GetParam|TypeParam'), 'a printout of the parameter'),
    (re.compile(r'0x[0-9a-fA-F]{6,}|<[0-9A-F]{2}-[0-9A-F]{2}'), 'bytes or an address'),
    (re.compile(r'[\s#]'), 'spaces or a comment'),
    (re.compile(r'^[^.]+\.[^/]+/\d+$'), 'a case known only by its number'),
]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..',
                                                                'build', 'default')
    out = subprocess.run(['ctest', '--test-dir', build, '-N'], capture_output=True, text=True,
                         check=True).stdout
    names = [m.group(1) for m in re.finditer(r'^\s*Test\s+#\d+: (.*)$', out, re.M)]
    if not names:
        print('no tests listed in ' + build)
        return 1
    problems = []
    for name in names:
        for pattern, why in BAD:
            if pattern.search(name):
                problems.append('%s: %s' % (name, why))
                break
    if problems:
        print('unreadable test names (tools/check_test_names.py):')
        for p in problems:
            print('  ' + p)
        return 1
    print('test names: all %d readable' % len(names))
    return 0


if __name__ == '__main__':
    sys.exit(main())
