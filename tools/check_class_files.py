#!/usr/bin/env python3
"""Fails when a component class (or state behaviour) of the game is not in files
named after it.

A reader finds a class by its name: class X is declared in X.h and registered
in X.cpp, in the same folder. A small helper used by one class may stay with
that class; EXCEPTIONS lists each one with the class it serves.

Usage: tools/check_class_files.py [repository root]   (exit 1 and a list on failure)
"""
import os
import re
import sys

GAME = ['engine', 'scene_objects', 'conversations', 'story_cutscenes', 'frontend', 'localization']

# (file without extension, class): why the class lives in that class's files.
EXCEPTIONS = {
    ('story_cutscenes/opening/intro_movie_manager', 'btn_end_intro_movie'):
        'the intro movie\'s skip button: it only ends the movie of intro_movie_manager',
}

DECLARE = re.compile(r'^\s*MURKMOOR_(?:COMPONENT|STATE_BEHAVIOUR)\((\w+)')
REGISTER = re.compile(r'^\s*MURKMOOR_REGISTER_(?:COMPONENT|STATE_BEHAVIOUR)\((\w+)\)')


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    problems, classes, used = [], 0, set()
    for top in GAME:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                stem, ext = os.path.splitext(name)
                pattern = {'.h': DECLARE, '.cpp': REGISTER}.get(ext)
                if not pattern:
                    continue
                path = os.path.join(dirpath, name)
                rel_stem = os.path.relpath(os.path.join(dirpath, stem), root)
                with open(path, encoding='utf-8') as f:
                    for n, line in enumerate(f, 1):
                        m = pattern.match(line)
                        if not m:
                            continue
                        cls = m.group(1)
                        classes += ext == '.h'
                        if cls == stem:
                            continue
                        if (rel_stem, cls) in EXCEPTIONS:
                            used.add((rel_stem, cls))
                            continue
                        what = 'declared' if ext == '.h' else 'registered'
                        problems.append('%s%s:%d: %s is %s here, not in %s%s' %
                                        (rel_stem, ext, n, cls, what, cls, ext))
    for stale in sorted(set(EXCEPTIONS) - used):
        problems.append('%s: the exception for %s is no longer needed' % stale)
    if problems:
        print('classes outside the files named after them (tools/check_class_files.py):')
        for p in problems:
            print('  ' + p)
        return 1
    print('class files: each of %d classes in its own header and source '
          '(%d helper exception%s)' % (classes, len(EXCEPTIONS), '' if len(EXCEPTIONS) == 1 else 's'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
