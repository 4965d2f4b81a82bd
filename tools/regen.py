#!/usr/bin/env python3
"""Regenerates every generated picture and scene file under content/, then runs the content checker.

    python3 tools/regen.py                 rewrites the repo's content/ in place
    python3 tools/regen.py --out DIR       writes into DIR instead (a missing or empty DIR is first
                                           filled with a copy of content/: the generators read the
                                           hand-made files and one another's output)
    python3 tools/regen.py --check         regenerates into a scratch copy and lists every committed
                                           file that differs from what the generators write (exit 1);
                                           --keep leaves the copy to compare with

--checker PATH names the hollowmere-check binary (default: build/hollowmere-check when it is
there); --no-checker skips it. The generators learn the output root from HM_CONTENT_ROOT."""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
CONTENT = os.path.join(REPO, 'content')
ART = 'tools/artgen/'

# In running order. items.py first: the scene generators name an item's inventory picture only once
# 05_items.json holds it. make_wall2.py before globe_side.py, which looks for LooseMouse on wall 2.
# hearth.py after walls/wall0.py: it copies the chimney breast out of the wall-0 background.
# wire_lists.py last: it fills its lists from the objects of every scene file.
STEPS = [[ART + 'walls/wall%d.py' % n] for n in range(4)] + [
    [ART + 'ui/ui_art.py'],
    [ART + 'items/items.py'],
    [ART + 'overlays/overlays.py'],
] + [[ART + 'offwall/%s.py' % s] for s in ('pot', 'spirit_board', 'gift_bag', 'sliding_box', 'attic_ending',
                                           'globe', 'scenes')] + [
    [ART + 'wall2/make_wall2.py'],
    [ART + 'wall0/globe_side.py'],
    [ART + 'wall0/hearth.py'],
    [ART + 'wall1/wall1_scene.py'],
    [ART + 'wall3/build.py'],
    [ART + 'ui/hints.py'],
    ['tools/content/wire_lists.py'],
]
# Steps whose output is always shown: wire_lists.py speaks only of names it cannot resolve.
LOUD = {'tools/content/wire_lists.py'}


def run_generators(root, verbose):
    """Runs every step with root as the content root; returns the set of files written (relative)."""
    fd, log = tempfile.mkstemp(prefix='hm-written-')
    os.close(fd)
    env = dict(os.environ, HM_CONTENT_ROOT=root, HM_WRITTEN=log, PYTHONDONTWRITEBYTECODE='1')
    try:
        for step in STEPS:
            t0 = time.monotonic()
            done = subprocess.run([sys.executable] + step, cwd=REPO, env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
            if verbose or done.returncode or step[0] in LOUD:
                sys.stdout.write(done.stdout)
            if done.returncode:
                sys.exit('regen: %s failed (exit %d)' % (' '.join(step), done.returncode))
            if verbose:
                print('regen: %-40s %.2f s' % (step[0], time.monotonic() - t0))
        with open(log, encoding='utf-8') as fh:
            return {os.path.relpath(p, root) for p in fh.read().split('\n') if p}
    finally:
        os.remove(log)


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        out.update(os.path.relpath(os.path.join(folder, n), root) for n in names)
    return out


def checker_command(args):
    if args.no_checker:
        return None
    exe = args.checker or os.path.join(REPO, 'build', 'hollowmere-check')
    if os.access(exe, os.X_OK):
        return exe
    if args.checker:
        sys.exit('regen: no checker at %s' % exe)
    print('regen: %s is not built; content not checked' % os.path.relpath(exe, REPO))
    return None


def run_checker(exe, root, verbose):
    """hollowmere-check lists faults and warnings on stdout and sums them up on stderr."""
    done = subprocess.run([exe, '--content', root], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if verbose or done.returncode:
        sys.stdout.write(done.stdout)
    sys.stdout.write(done.stderr)
    return done.returncode == 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', help='content root to write (default: the repo\'s content/)')
    ap.add_argument('--check', action='store_true', help='regenerate into a scratch copy and compare')
    ap.add_argument('--checker', help='hollowmere-check binary')
    ap.add_argument('--no-checker', action='store_true')
    ap.add_argument('--keep', action='store_true', help='with --check: keep the scratch copy to look at')
    ap.add_argument('-v', '--verbose', action='store_true', help='show each generator\'s output and time')
    args = ap.parse_args()
    if args.check and args.out:
        ap.error('--check writes into a scratch copy of its own')
    checker = checker_command(args)
    t0 = time.monotonic()
    scratch = tempfile.mkdtemp(prefix='hm-regen-') if args.check else None
    try:
        root = os.path.join(scratch, 'content') if scratch else os.path.abspath(args.out or CONTENT)
        if root != CONTENT and (not os.path.isdir(root) or not os.listdir(root)):
            shutil.copytree(CONTENT, root, dirs_exist_ok=True)
        written = run_generators(root, args.verbose)
        print('regen: %d files written in %.1f s' % (len(written), time.monotonic() - t0))
        handmade = sorted(p for p in files_under(root) - written if p.endswith('.svg'))
        if args.verbose:
            print('regen: hand-made pictures (no generator writes them):\n  ' + '\n  '.join(handmade))
        ok = run_checker(checker, root, args.verbose) if checker else True
        if args.check:
            committed = files_under(CONTENT)
            new = sorted(written - committed)
            differ = sorted(p for p in written & committed
                            if not filecmp.cmp(os.path.join(root, p), os.path.join(CONTENT, p), shallow=False))
            for p in differ:
                print('differs from what the generators write: content/' + p)
            for p in new:
                print('written by the generators but not in content/: content/' + p)
            if differ or new:
                print('regen: %d generated files out of step; run python3 tools/regen.py and look at the '
                      'change' % (len(differ) + len(new)))
                ok = False
            else:
                print('regen: all %d generated files match content/' % len(written))
        return 0 if ok else 1
    finally:
        if scratch and args.keep:
            print('regen: the regenerated copy is in %s' % scratch)
        elif scratch:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
