#!/usr/bin/env python3
"""The program at rest, measured from outside as a user's system monitor would: the real
program on a private Xvfb and sound server (the shared uiprobe harness), started, its title's
"Beginnen" pressed, the music switched off on the index page, then a topic opened. Over each
stretch of rest: the share of a core the process used and the context switches a second of all
its threads (/proc).

    bench/idle_cost.py [seconds]      (after a build; default 30)

WORTBLICK_BUILD=DIR measures another build's program (the one to compare with).
"""
import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
for up in ('..', os.path.join('..', '..')):
    sys.path.insert(0, os.path.join(ROOT, up, 'shared', 'tools', 'uiprobe'))
sys.path.insert(0, os.environ.get('UIPROBE_DIR', ''))
from uiprobe import Session  # noqa: E402

BUILD = os.environ.get('WORTBLICK_BUILD', os.path.join(ROOT, 'build'))
TICKS = os.sysconf('SC_CLK_TCK')


def work(pid):
    """CPU seconds of the process so far, and the context switches of each of its threads."""
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / TICKS
    switches = {}
    for status in glob.glob('/proc/%d/task/*/status' % pid):
        try:
            n = 0
            for line in open(status):
                if line.startswith(('voluntary_ctxt_switches', 'nonvoluntary_ctxt_switches')):
                    n += int(line.split(':')[1])
            switches[status] = n
        except OSError:
            pass  # a thread that ended meanwhile
    return cpu, switches


def rest(s, pid, where, seconds):
    cpu0, sw0 = work(pid)
    t0 = s.now_ms()
    s.sleep(seconds * 1000)
    cpu1, sw1 = work(pid)
    elapsed = (s.now_ms() - t0) / 1000.0
    # Threads alive at the end; one that ended meanwhile takes its count with it.
    switches = sum(n - sw0.get(task, 0) for task, n in sw1.items())
    print('at rest %s over %d s: %.2f %% of a core, %.1f context switches a second' % (
        where, seconds, 100.0 * (cpu1 - cpu0) / elapsed, switches / elapsed))
    sys.stdout.flush()


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    with Session([os.path.join(BUILD, 'wortblick')], cwd=BUILD, screen=(1280, 1024),
                 verbose=False) as s:
        title = s.wait_window(r'"Wortblick"', timeout=20)
        s.sleep(7500)  # the title's lines and its start button appear
        s.click(title.x + title.w // 2 + 8, title.y + title.h - 30)  # "Beginnen"
        page = s.wait_window((934, 701), timeout=10)
        s.sleep(500)
        s.click(page.x + 140, page.y + 644)  # "Musik an/aus": off
        s.move(page.x + 460, page.y + 20)  # the pointer rests where nothing answers it
        s.sleep(8000)  # the output's way to rest, and what was begun ahead of time done
        rest(s, s.proc.pid, 'on the index page, music off', seconds)
        s.click(page.x + 178, page.y + 315)  # "Das Badezimmer"
        s.sleep(500)
        s.move(5, 5)
        # Its title spoken, the output's way to rest, and the topic's sounds and the next
        # scenes decoded ahead (on a loaded machine that takes seconds).
        s.sleep(10000)
        rest(s, s.proc.pid, 'in a topic (Bathroom), music off', seconds)
        if os.environ.get("IDLE_SHOT"):
            print(s.shot("topic"))


if __name__ == '__main__':
    main()
