#!/usr/bin/env python3
"""The editor's interactions at 1000 points measured under a real X server.

Started by onder_x.sh (which starts the X server and cleans up). Every event
is sent by xdotool to a process that went idle; its cost is the processor
time the process (all its threads, /proc/PID/task/*/schedstat, in ns) spent
until it went idle again. Each row is the median of N such events, beside
the plain scene (tolvane_kaal) measured the same way in the same run.
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

BIN = sys.argv[1]          # the build folder's bin/
WERK = sys.argv[2]         # an empty folder of this run
N = int(os.environ.get("ONDER_X_N", "15"))
BEELDEN = os.environ.get("ONDER_X_BEELDEN")  # a folder: a screenshot during every row
XDO = ["xdotool"]
processen = []


def cpu_ns(pid):
    totaal = 0
    for taak in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{taak}/schedstat") as f:
                totaal += int(f.read().split()[0])
        except OSError:
            pass  # a thread that just ended
    return totaal


def wacht_rust(pid, stil_ms=120, uiterst_s=60):
    """Waits until the process used under 0.3 ms in stil_ms; its CPU time then."""
    begin = time.monotonic()
    vorige = cpu_ns(pid)
    sinds = time.monotonic()
    while time.monotonic() - begin < uiterst_s:
        time.sleep(0.01)
        nu = cpu_ns(pid)
        if nu - vorige > 300_000:
            vorige, sinds = nu, time.monotonic()
        elif time.monotonic() - sinds >= stil_ms / 1000:
            return nu
    raise RuntimeError(f"proces {pid} wordt niet rustig")


def xdo(*args):
    subprocess.run(XDO + [str(a) for a in args], check=True, timeout=30)


def meet(pid, gebeurtenis, tussendoor=None, n=None):
    """Median ms of CPU per event; tussendoor runs unmeasured after each one."""
    tijden = []
    for i in range(n or N):
        begin = wacht_rust(pid)
        gebeurtenis(i)
        eind = wacht_rust(pid)
        tijden.append((eind - begin) / 1e6)
        if tussendoor:
            tussendoor(i)
    return statistics.median(tijden)


def start(args, env):
    p = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processen.append(p)
    return p


def vensters(pid):
    r = subprocess.run(XDO + ["search", "--onlyvisible", "--pid", str(pid)],
                       capture_output=True, text=True, timeout=30)
    return [int(w) for w in r.stdout.split()]


def maat(w):
    r = subprocess.run(XDO + ["getwindowgeometry", "--shell", str(w)],
                       capture_output=True, text=True, timeout=30, check=True)
    d = dict(regel.split("=") for regel in r.stdout.split())
    return int(d["X"]), int(d["Y"]), int(d["WIDTH"]), int(d["HEIGHT"])


def hoofdvenster(pid, uiterst_s=30):
    begin = time.monotonic()
    while time.monotonic() - begin < uiterst_s:
        ws = vensters(pid)
        if ws:
            return max(ws, key=lambda w: maat(w)[2] * maat(w)[3])
        time.sleep(0.2)
    raise RuntimeError("geen venster")


def kolom(w, x):
    """The colours of column x of window w, top to bottom."""
    b = maat(w)[2]
    xwd = subprocess.run(["xwd", "-silent", "-id", str(w)], capture_output=True, timeout=30, check=True)
    data = subprocess.run(["convert", "xwd:-", "-depth", "8", "rgb:-"], input=xwd.stdout,
                          capture_output=True, timeout=30, check=True).stdout
    return [data[3 * (y * b + x):3 * (y * b + x) + 3] for y in range(len(data) // (3 * b))]


def langste_reeks(kleuren):
    beste, begin = (0, 0), 0
    for y in range(1, len(kleuren) + 1):
        if y == len(kleuren) or kleuren[y] != kleuren[begin]:
            if y - begin > beste[1] - beste[0]:
                beste = (begin, y)
            begin = y
    return beste


class Venster:
    def __init__(self, pid):
        self.pid = pid
        self.w = hoofdvenster(pid)
        xdo("windowmove", self.w, 0, 0)
        self.focus()
        wacht_rust(pid)
        self.x, self.y, self.b, self.h = maat(self.w)
        self.doek()

    def doek(self):
        """The canvas: the longest run of one colour down the window's left edge."""
        self.x, self.y, self.b, self.h = maat(self.w)
        self.boven, self.onder = langste_reeks(kolom(self.w, 3))

    def midden(self):
        return self.x + self.b // 2, self.y + (self.boven + self.onder) // 2

    def focus(self):
        # Keys go through XTEST to the focused window: Qt ignores keys sent to a window.
        xdo("windowfocus", "--sync", self.w)

    def toets(self, *toetsen):
        for t in toetsen:
            xdo("key", t)

    def zet_strook(self, aan):
        """The knot strip on or off (an opened curve shows it): it takes height from the canvas."""
        wacht_rust(self.pid)
        self.doek()
        voor = self.onder - self.boven
        self.toets("F5")
        wacht_rust(self.pid)
        self.doek()
        if (self.onder - self.boven < voor) != aan:
            self.toets("F5")
            wacht_rust(self.pid)
            self.doek()

    def naar(self, x, y):
        xdo("mousemove", x, y)


def beeld(naam):
    if BEELDEN:
        os.makedirs(BEELDEN, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(BEELDEN, naam + ".png")], timeout=30)


def sleep_rij(v, x, y, naam, bereik=6):
    """A right drag from (x, y): the median of the moves; press and release beside it."""
    drukken = []
    xdo("mousemove", x, y)
    wacht_rust(v.pid)
    begin = cpu_ns(v.pid)
    xdo("mousedown", 3)
    drukken.append((wacht_rust(v.pid) - begin) / 1e6)
    zetten = meet(v.pid, lambda i: xdo("mousemove", x + (i % bereik) - bereik // 2, y + (i % 3)))
    xdo("mousemove", x + 40, y + 40)
    wacht_rust(v.pid)
    beeld(naam)
    begin = wacht_rust(v.pid)
    xdo("mouseup", 3)
    drukken.append((wacht_rust(v.pid) - begin) / 1e6)
    return zetten, drukken


def zweef_rij(v):
    """Hovers from control point to control point, and by a pixel near one point."""
    x, y = v.midden()
    verder = meet(v.pid, lambda i: xdo("mousemove", x + 40 * (i % 2) - 20 + i, y + 15 * (i % 3)))
    return verder, meet(v.pid, lambda i: xdo("mousemove", x + i % 2, y))


def herteken_rij(v):
    # A tenth of the canvas to the left and back: every key a whole repaint.
    return meet(v.pid, lambda i: v.toets("Left" if i % 2 == 0 else "Right"), n=N + N % 2)


def omgeving():
    env = dict(os.environ)
    thuis = os.path.join(WERK, "thuis")
    for sub in ("", "config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(thuis, sub), exist_ok=True)
    os.chmod(os.path.join(thuis, "runtime"), 0o700)
    env.update(HOME=thuis, XDG_CONFIG_HOME=os.path.join(thuis, "config"),
               XDG_DATA_HOME=os.path.join(thuis, "data"), XDG_CACHE_HOME=os.path.join(thuis, "cache"),
               XDG_RUNTIME_DIR=os.path.join(thuis, "runtime"), QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    return env


def programma():
    """The editor copied with its data folder, so that its settings and versions stay in WERK."""
    doel = os.path.join(WERK, "programma")
    os.makedirs(os.path.join(doel, "bin"), exist_ok=True)
    shutil.copy2(os.path.join(BIN, "tolvane"), os.path.join(doel, "bin"))
    shutil.copytree(os.path.join(BIN, "..", "share", "tolvane", "Wavelet"),
                    os.path.join(doel, "share", "tolvane", "Wavelet"))
    return os.path.join(doel, "bin", "tolvane")


def eerste_start(tolvane, env):
    """The first start tells that it makes the settings file and shows the settings:
    Return and Escape close them, and the editor is closed again."""
    p = start([tolvane], env)
    begin = time.monotonic()
    while time.monotonic() - begin < 60:
        time.sleep(1)
        ws = vensters(p.pid)
        if ws and max(maat(w)[2] for w in ws) > 500:
            break
        for w in ws:
            for toets in ("Return", "Escape"):
                subprocess.run(XDO + ["windowfocus", "--sync", str(w)], timeout=30, stderr=subprocess.DEVNULL)
                subprocess.run(XDO + ["key", toets], timeout=30, stderr=subprocess.DEVNULL)
    else:
        raise RuntimeError("de eerste start komt niet voorbij de instellingen")
    stop(p)


def stop(p):
    p.terminate()
    try:
        p.wait(10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def kaal_rijen(kaal, bestand, env):
    p = start([kaal, bestand], env)
    v = Venster(p.pid)
    herteken = zweef_rij(v)[0]
    x, y = v.midden()
    slepen, _ = sleep_rij(v, x, y, "kaal" + os.path.basename(bestand))
    stop(p)
    return herteken, slepen


def main():
    env = omgeving()
    tolvane = programma()
    kaal = os.path.join(BIN, "tolvane_kaal")
    krommen = {}
    for orde in (2, 4, 12):
        krommen[orde] = os.path.join(WERK, f"spiraal_1000_{orde}.tvk")
        subprocess.run([kaal, "--maak", krommen[orde], "1000", str(orde)], check=True, timeout=30)
    eerste_start(tolvane, env)
    r = {}
    for orde in (2, 4, 12):
        r[f"kaal{orde}"] = kaal_rijen(kaal, krommen[orde], env)

    p = start([tolvane, krommen[4]], env)
    v = Venster(p.pid)
    x, y = v.midden()
    v.zet_strook(False)
    x, y = v.midden()
    r["herteken"] = herteken_rij(v)
    r["slepen"], r["drukken"] = sleep_rij(v, x, y, "slepen")
    # "&Helft" and its undo; then the insertion click it switched on, and its undo.
    v.toets("F8")
    wacht_rust(p.pid)
    beeld("helft")
    v.toets("F1")
    r["helft"] = meet(p.pid, lambda i: v.toets("F8"), tussendoor=lambda i: v.toets("F1"))
    r["invoegen"] = meet(p.pid, lambda i: (v.naar(x + 30 * (i % 3), y + 20), xdo("click", 1)),
                         tussendoor=lambda i: v.toets("F1"))
    v.zet_strook(True)
    r["herteken_strook"] = herteken_rij(v)
    # The strip lies below the canvas: a knot near its middle (a knot is picked by X alone).
    r["knoop"], _ = sleep_rij(v, v.x + v.b // 2, v.y + v.onder + 12, "knoop")
    v.zet_strook(False)
    for naam, toets in (("meng", "F3"), ("bezier", "ctrl+F9"), ("f11", "F11"), ("basis", "ctrl+F3")):
        v.toets(toets)
        if naam == "basis":
            v.toets("ctrl+0")  # the dock narrowed the canvas and the view fitted: as large as it fits
        wacht_rust(p.pid)
        r[naam], _ = sleep_rij(v, x, y, naam)
        if naam != "basis":
            v.toets(toets)
    r["zweven_basis"] = zweef_rij(v)
    for toets in ("F3", "ctrl+F9", "F11"):
        v.toets(toets)
    v.zet_strook(True)
    v.toets("ctrl+0")
    wacht_rust(p.pid)
    r["alles"], r["alles_drukken"] = sleep_rij(v, x, y, "alles")
    r["alles_zweven"] = zweef_rij(v)
    r["alles_herteken"] = herteken_rij(v)
    stop(p)

    # The views without a key of their own, through a lesson's second step: the previous curve (the
    # step before), de Boor's triangle at t = 500, the polar forms, the derivatives, the comb, the disks.
    les = os.path.join(WERK, "lagen.les")
    os.makedirs(les, exist_ok=True)
    for naam in ("1.tvk", "2.tvk"):
        shutil.copy(krommen[4], os.path.join(les, naam))
    with open(os.path.join(les, "les.txt"), "w") as f:
        f.write("1.tvk\t\n2.tvk\tvorige,poolvormen,afgeleiden,krommingskam,gewichtsbollen,deboor=500\n")
    p = start([tolvane, les], env)
    v = Venster(p.pid)
    v.toets("End")
    v.zet_strook(False)
    x, y = v.midden()
    r["lagen"], r["lagen_drukken"] = sleep_rij(v, x, y, "lagen")
    v.zet_strook(True)
    r["lagen_knoop"], _ = sleep_rij(v, v.x + v.b // 2, v.y + v.onder + 12, "lagen_knoop")
    stop(p)

    for orde, sleutel in ((2, "orde2"), (12, "orde12")):
        p = start([tolvane, krommen[orde]], env)
        v = Venster(p.pid)
        v.zet_strook(orde == 12)
        if orde == 12:
            for toets in ("F3", "ctrl+F9", "F11", "ctrl+F3"):
                v.toets(toets)
            v.zet_strook(True)
            v.toets("ctrl+0")
            wacht_rust(p.pid)
            r["orde12_zweven"] = zweef_rij(v)
            r["orde12_slepen"], r["orde12_drukken"] = sleep_rij(v, *v.midden(), "orde12")
        r[sleutel] = herteken_rij(v)
        stop(p)
    druk_tabel(r)


def druk_tabel(r):
    k4h, k4s = r["kaal4"]
    frame = 1000 / 60

    def rij(naam, editor, kaal):
        e = " / ".join(f"{t:.1f}" for t in editor)
        v = " / ".join(f"{t / kaal:.1f}" for t in editor) if kaal else ""
        f = " / ".join(f"{t / frame:.2f}" for t in editor)
        print(f"| {naam} | {e} ms | {f'{kaal:.2f} ms' if kaal else ''} | {v} | {f} |")

    print(f"\nmedians of {N} events, CPU ms of each process per event (all threads)\n")
    print("| 1000 points, order 4 | editor | plain scene | ratio | frames of 16.7 ms |")
    print("|---|---|---|---|---|")
    rij("full repaint, strip off / strip on", [r["herteken"], r["herteken_strook"]], k4h)
    rij("right press / release", r["drukken"], None)
    rij("drag move, plain views / blending panel / Bezier / F11 / basis window / all views",
        [r["slepen"], r["meng"], r["bezier"], r["f11"], r["basis"], r["alles"]], k4s)
    rij("hover from point to point / by a pixel: basis window, every view on",
        [*r["zweven_basis"], *r["alles_zweven"]], None)
    rij("every view on: full repaint / press / release",
        [r["alles_herteken"]] + r["alles_drukken"], k4h)
    rij("knot-strip drag move, insertion click, \"&Helft\"", [r["knoop"], r["invoegen"], r["helft"]], k4h)
    rij("previous curve, de Boor, polar forms, derivatives, comb, weight disks: drag move / knot-strip drag move",
        [r["lagen"], r["lagen_knoop"]], k4s)
    rij("the same: right press / release", r["lagen_drukken"], None)
    rij("order 2, full repaint", [r["orde2"]], r["kaal2"][0])
    rij("order 12, every view on: hover point to point / by a pixel, repaint, drag move",
        [*r["orde12_zweven"], r["orde12"], r["orde12_slepen"]], r["kaal12"][0])
    rij("order 12, every view on: press / release", r["orde12_drukken"], None)
    print(f"\nplain scene (tolvane_kaal) repaint / drag move: order 2 {r['kaal2'][0]:.2f} / "
          f"{r['kaal2'][1]:.2f}, order 4 {k4h:.2f} / {k4s:.2f}, order 12 {r['kaal12'][0]:.2f} / "
          f"{r['kaal12'][1]:.2f} ms")
    print("ratios against the plain repaint; drag moves against the plain drag move; the insertion "
          "click and \"&Helft\" against the plain repaint of 1000 points (the result has 1001 and 2000)")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        main()
    finally:
        for p in processen:
            if p.poll() is None:
                p.kill()
                p.wait()
