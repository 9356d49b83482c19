#!/usr/bin/env python3
"""Sound latency: from a sound's due time (its timer firing) to its first sample mixed by a
PulseAudio null sink, for the first sound of a run and for later ones, and the silence between a
cut-off sound and the one that cuts it. Each run is a fresh process on a private Xvfb and sound
server (the shared uiprobe harness), playing the fixed schedule of `wortblick_bench --sound-child`.

    bench/sound_latency.py [runs]      (after a build; run by bench/run.sh)

WORTBLICK_BUILD=DIR measures another build's program and sounds (the one to compare with).
The recording matcher reads WAV only: the sounds the schedule names are decoded to WAV first
(by this build's wortblick_sounds, which reads the Opus sounds and old WAV ones alike).
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The harness lies in the shared folder beside the checkout (or set UIPROBE_DIR).
for up in ('..', os.path.join('..', '..')):
    sys.path.insert(0, os.path.join(ROOT, up, 'shared', 'tools', 'uiprobe'))
sys.path.insert(0, os.environ.get('UIPROBE_DIR', ''))
from uiprobe import Session  # noqa: E402

BUILD = os.environ.get('WORTBLICK_BUILD', os.path.join(ROOT, 'build'))
SOUNDS = os.path.join(BUILD, 'Sounds')
DECODER = os.path.join(ROOT, 'build', 'wortblick_sounds')
DECODED = tempfile.mkdtemp(prefix='wortblick-sounds-')


def percentile(values, share):
    values = sorted(values)
    if not values:
        return float('nan')
    rank = max(1, -(-int(share * len(values) * 1000) // 1000))
    return values[min(rank, len(values)) - 1]


def one_run():
    with Session([os.path.join(BUILD, 'wortblick_bench'), '--sound-child'], cwd=BUILD,
                 verbose=False) as s:
        log = os.path.join(s.out, 'program.log')
        while s.proc.poll() is None:
            s.sleep(200)
        s.sleep(300)
        due = []
        for line in open(log, errors='replace'):
            m = re.match(r'due ([\d.]+) (\S+)', line)
            if m:
                due.append(((float(m.group(1)) / 1000.0 - s.t0) * 1000.0,
                            m.group(2).replace('\\', '/')))
        names = sorted({n for _, n in due})
        subprocess.run([DECODER, 'decode', SOUNDS, DECODED] + names, check=True)
        hits = s.heard(DECODED, names=names)
    out = []  # (name, latency ms, gap ms after the sound it cut, or None)
    for i, (at, name) in enumerate(due):
        mine = [h for h in hits if h.matches(name) and h.start_ms > at - 5]
        if not mine:
            out.append((name, None, None))
            continue
        hit = min(mine, key=lambda h: h.start_ms)
        gap = None
        before = [h for h in hits if h.start_ms < hit.start_ms - 1]
        if i > 0 and before and not before[-1].full:
            gap = hit.start_ms - (before[-1].start_ms + before[-1].dur_ms)
        out.append((name, hit.start_ms - at, gap))
    return out


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    first, later, gaps, missed = [], [], [], []
    for _ in range(runs):
        for k, (name, latency, gap) in enumerate(one_run()):
            if latency is None:
                missed.append(name)
                continue
            (first if k == 0 else later).append(latency)
            if gap is not None:
                gaps.append(gap)
    for what, values in (('first sound of a run', first), ('later sounds', later),
                         ('silence between a cut sound and the next', gaps)):
        if values:
            print('%s: median %.1f ms, p95 %.1f ms (%d samples, min %.1f, max %.1f)' % (
                'sound due to first sample heard, ' + what if 'silence' not in what else what,
                percentile(values, 0.5), percentile(values, 0.95), len(values), min(values),
                max(values)))
    # A dropout splits a sound in the recording; a sound whose beginning was lost shows here.
    print('sounds not found in the recording: %d %s' % (len(missed), ' '.join(missed)))


if __name__ == '__main__':
    main()
