#!/usr/bin/env python3
"""Fails when an #include goes the wrong way between murkmoor's layers.

Every quoted include of platform/, nrbf/, engine/, the game's subsystems, app/
and fuzz/ is checked against the tables below; README.md's layout table says
the same. Dependencies point down: a layer includes itself and the layers it
lists, never one above it. Inside engine/ the folders have an order too (ENGINE,
bottom first): a folder includes the folders below it. Two exceptions, each
named here with its reason:
  - root/ is the hub: the run's global state and the operations every part of
    the game calls. Any folder above the base (hooks, math, names) may include
    it, and its own sources reach every folder.
  - PAIRS: two folders that work as one and include each other both ways.
A new folder gets its place in these tables before anything may include it.

Usage: tools/check_layers.py [repository root]   (exit 1 and a list on failure)
"""
import os
import re
import sys

# What each top-level folder may include besides itself.
LAYERS = {
    'platform': [],
    'nrbf': [],
    'engine': ['platform', 'nrbf'],
    'scene_objects': ['engine', 'platform', 'nrbf'],
    'story_cutscenes': ['scene_objects', 'engine', 'platform', 'nrbf'],
    'conversations': ['story_cutscenes', 'scene_objects', 'engine', 'platform', 'nrbf'],
    'frontend': ['engine', 'platform', 'nrbf'],
    'localization': ['engine', 'platform', 'nrbf'],
    'app': ['frontend', 'localization', 'conversations', 'story_cutscenes', 'scene_objects',
            'engine', 'platform', 'nrbf'],
    # Each fuzz target links only the layer it tests.
    'fuzz': ['platform', 'nrbf'],
}

# The engine's folders, bottom first: each may include the ones listed before it.
ENGINE = [
    ('hooks', 'the calls the layers above install, and the relay interface'),
    ('math', 'arithmetic: distances, depth order, angles, easing and motion, colours'),
    ('names', 'the shared vocabulary and the preference keys'),
    ('dev', 'the development switch and what it hides'),
    ('saves', 'the saved game, the save files and the preference store'),
    ('display', 'resolutions, the screen and the clamped clock'),
    ('sound', 'music, voices, effects and their settings'),
    ('text', 'the text table and the components that show its texts'),
    ('scenes', 'scene changes, the fade, scene music and a scene\'s shared assets'),
    ('lines', 'what speaks, one spoken line and the player of line lists'),
    ('characters', 'characters, the player\'s input, walk grids and depth order'),
    ('camera', 'the camera, its framing markers, backgrounds and filters'),
    ('cutscenes', 'directors of scripted sequences'),
    ('interaction', 'hotspots, the inventory, item combinations and the verb menu'),
    ('dialogue', 'conversation trees and their menu'),
    ('switches', 'objects and hotspots switched by the story flags'),
]
HUB = 'root'
BASE = {'hooks', 'math', 'names'}  # below the hub: they include no other engine folder

# Folders that work as one: each may include the other.
PAIRS = {
    frozenset({'characters', 'interaction'}):
        'the player acts on hotspots, the inventory and the verb menu, which send him walking',
    frozenset({'characters', 'camera'}):
        'the camera follows the player, who carries his own framing marker',
    frozenset({'characters', 'cutscenes'}):
        'directors move characters; the player starts and continues the director of a door',
    frozenset({'interaction', 'dialogue'}):
        'a character hotspot starts its tree; trees give and take inventory items',
    frozenset({'lines', 'interaction'}):
        'a line list hands on to the hotspot waiting for it; hotspots show lines and labels',
    frozenset({'lines', 'dialogue'}):
        'a line list continues the running tree at its end; trees speak lines',
}

# nrbf/ may use the standard library and nothing else.
STANDARD = set('''algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono
climits clocale cmath compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cwchar cwctype deque exception execution expected
filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd
iostream istream iterator limits list locale map memory memory_resource mutex new numbers numeric
optional ostream queue random ranges ratio regex scoped_allocator set shared_mutex source_location
span sstream stack stdexcept stop_token streambuf string string_view system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
version'''.split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ORDER = {name: i for i, (name, _) in enumerate(ENGINE)}


def engine_allows(a, b):
    """May engine folder `a` include engine folder `b`?"""
    if a == b or a == HUB:
        return True
    if b == HUB:
        return a not in BASE
    if frozenset({a, b}) in PAIRS:
        return True
    return ORDER[b] < ORDER[a]


def check_file(root, path, problems):
    rel = os.path.relpath(path, root)
    parts = rel.split(os.sep)
    layer = parts[0]
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    for n, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        kind, target = m.groups()
        where = '%s:%d: #include %s%s%s' % (rel, n, kind, target, '>' if kind == '<' else '"')
        if kind == '<':
            if layer == 'nrbf' and target not in STANDARD:
                problems.append(where + ': nrbf/ uses the standard library only')
            continue
        if os.path.exists(os.path.join(os.path.dirname(path), target)) and '/' not in target:
            continue  # beside the including file
        top = target.split('/')[0]
        if top == layer:
            if layer == 'engine' and len(parts) > 2:
                a, b = parts[1], target.split('/')[1] if '/' in target else ''
                for folder in (a, b):
                    if folder != HUB and folder not in ORDER:
                        problems.append(where + ': engine/%s/ has no place in the engine order '
                                        '(tools/check_layers.py, ENGINE)' % folder)
                        break
                else:
                    if not engine_allows(a, b):
                        problems.append(where + ': engine/%s/ may not include engine/%s/' % (a, b))
            continue
        if top not in LAYERS and not os.path.exists(os.path.join(root, target)):
            continue  # a generated or third-party header
        if top not in LAYERS[layer]:
            problems.append(where + ': %s/ may not include %s/' % (layer, top))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    problems = []
    for layer in LAYERS:
        for dirpath, _, names in os.walk(os.path.join(root, layer)):
            for name in sorted(names):
                if name.endswith(('.h', '.hpp', '.cpp', '.cc')):
                    check_file(root, os.path.join(dirpath, name), problems)
    if problems:
        print('includes that go the wrong way (the rules: tools/check_layers.py, README.md):')
        for p in problems:
            print('  ' + p)
        return 1
    print('layers: every include goes down')
    return 0


if __name__ == '__main__':
    sys.exit(main())
