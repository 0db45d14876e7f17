#!/usr/bin/env python3
"""Checks that every #include in src/ follows the layer order of cmake/layers.txt.

Usage: check_layers.py [--root DIR] [--stamp FILE] [--counts] [--unused]
  --counts  print how many includes go from each folder to each other folder
  --unused  print the headers of src/ that nothing in src/, tests/, bench/ or tools/ includes
Exit code 1 (with one line per offending include) when a folder includes a folder above it.
"""
import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(path):
    layers = []  # (name, explicit list or None)
    for raw in open(path, encoding='utf-8'):
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        if ':' in line:
            name, sees = line.split(':', 1)
            layers.append((name.strip(), sees.split()))
        else:
            layers.append((line, None))
    return layers


def visible_sets(layers):
    result = {}
    linear = []
    for name, sees in layers:
        if sees is None:
            linear.append(name)
            result[name] = set(linear)
        else:
            allowed = {name}
            for s in sees:
                if s == '*':
                    allowed.update(linear)
                else:
                    allowed.update(n for n, _ in layers if n == s or n.startswith(s + '/'))
            result[name] = allowed
    return result


def layer_of(path, names):
    best = None
    for n in names:
        if path == n or path.startswith(n + '/'):
            if best is None or len(n) > len(best):
                best = n
    return best


def source_files(top):
    for dirpath, _, files in os.walk(top):
        for f in sorted(files):
            if f.endswith(('.h', '.hpp', '.cpp', '.cc')):
                yield os.path.join(dirpath, f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap.add_argument('--stamp')
    ap.add_argument('--counts', action='store_true')
    ap.add_argument('--unused', action='store_true')
    args = ap.parse_args()

    src = os.path.join(args.root, 'src')
    layers = read_layers(os.path.join(args.root, 'cmake', 'layers.txt'))
    names = [n for n, _ in layers]
    visible = visible_sets(layers)
    order = {n: i for i, n in enumerate(names)}

    problems = []
    counts = collections.Counter()
    included = set()
    for path in source_files(src):
        rel = os.path.relpath(path, src).replace(os.sep, '/')
        own = layer_of(rel, names)
        if own is None:
            problems.append(f'src/{rel}: lies in no folder of cmake/layers.txt (put it in one of its folders)')
            continue
        with open(path, encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                included.add(target)
                if not os.path.isfile(os.path.join(src, target)):
                    continue  # a system or generated header, or a relative include
                other = layer_of(target, names)
                if other is None or other == own:
                    continue
                counts[(own, other)] += 1
                if other not in visible[own]:
                    where = 'above' if order[other] > order[own] else 'beside'
                    problems.append(f'src/{rel}:{number}: includes "{target}", but {own} may not include {other} '
                                    f'({other} is {where} {own} in cmake/layers.txt)')

    if args.counts:
        for (a, b), n in sorted(counts.items(), key=lambda kv: (order[kv[0][0]], order[kv[0][1]])):
            print(f'{a:18s} -> {b:18s} {n}')
    if args.unused:
        for top in ('tests', 'bench', 'tools'):
            for path in source_files(os.path.join(args.root, top)):
                with open(path, encoding='utf-8', errors='replace') as f:
                    included.update(m.group(1) for m in map(INCLUDE.match, f) if m)
        for path in source_files(src):
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if rel.endswith(('.h', '.hpp')) and rel not in included:
                print(f'unused header: src/{rel}')

    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f'layering: {len(problems)} include(s) against the order of cmake/layers.txt', file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, 'w') as f:
            f.write('ok\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
