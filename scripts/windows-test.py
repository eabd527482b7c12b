#!/usr/bin/env python3
"""Tests the Windows build under Wine, against the Linux build.

  scripts/windows-test.py LINUX_BUILD_DIR WINDOWS_BUILD_DIR

Runs in a Wine prefix of its own (WINDOWS_BUILD_DIR/wine) on an Xvfb display of
its own: a table of tintory-cli cases whose exit status, output and files must
match the Linux build's byte for byte, the cases where Windows must differ
(names that differ only in case are one file there), the editor as a window
program, the installer installed and uninstalled silently, and the editor
started on a pair, a cell replaced and the pair saved. Prints each failure and
"N passed, N failed"; exits 1 on any failure. Ends only what it started: its
Xvfb, its editor, and the wineserver of its own prefix.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LINUX = Path(sys.argv[1]).resolve()
WINDOWS = Path(sys.argv[2]).resolve()
VERSION = re.search(r"project\(Tintory VERSION ([0-9.]+)",
                    (Path(__file__).resolve().parent.parent / "CMakeLists.txt").read_text()).group(1)
STAGE = WINDOWS / f"tintory-{VERSION}-win64"
SETUP = WINDOWS / f"tintory-{VERSION}-setup.exe"
LINUX_CLI = LINUX / "src/cli/tintory-cli"
LINUX_EDITOR = LINUX / "src/app/tintory"
PREFIX = WINDOWS / "wine"

passed = 0
failed = 0


def result(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print(f"FAIL {name}" + (f": {detail}" if detail else ""), flush=True)


def wine_path(path):
    """The name Wine gives a Linux path: drive Z: is the root."""
    return "Z:" + str(path).replace("/", "\\")


# ---------------------------------------------------------------- fixtures


def palette_bytes():
    """A palette like the game's: dark ramps of 6-bit channels. Its first
    entries hold 0x1A (end of file to a text-mode read) and 0x0D 0x0A (one
    line end to it)."""
    entries = [(0, 0, 0), (26, 13, 10), (13, 10, 26)]
    for i in range(3, 256):
        ramp, step = divmod(i, 16)
        entries.append(((step * 4 + ramp) % 64, (step * 3 + ramp * 2) % 64, (63 - step * 4) % 64))
    return bytes(c for entry in entries for c in entry)


def gob_bytes(entries):
    """A GOB archive: "GOB\\n", the directory's offset, the entries' bytes, then
    the directory (count, and offset, length and 13-byte name of each)."""
    body = b""
    directory = struct.pack("<I", len(entries))
    for name, data in entries:
        directory += struct.pack("<II", 8 + len(body), len(data)) + name.encode().ljust(13, b"\0")
        body += data
    return b"GOB\n" + struct.pack("<I", 8 + len(body)) + body + directory


def jasc_text(palette, line_end):
    lines = ["JASC-PAL", "0100", "256"]
    for i in range(256):
        r, g, b = palette[i * 3:i * 3 + 3]
        lines.append(f"{(r << 2) | (r >> 4)} {(g << 2) | (g >> 4)} {(b << 2) | (b >> 4)}")
    return (line_end.join(lines) + line_end).encode()


NON_ANSI = "Ωμέγα-Кадр"  # neither letters are in Windows-1252


def make_fixtures(folder):
    folder.mkdir()
    palette = palette_bytes()
    (folder / "TALAY.PAL").write_bytes(palette)
    linux_cli(["calc", "TALAY.PAL", "-o", "TALAY.CMP", "--gamma", "-20"], folder)
    linux_cli(["calc", "TALAY.PAL", "-o", "OTHER.CMP", "--gamma", "30"], folder)
    linux_cli(["render", "TALAY.PAL", "-o", "PICTURE.png"], folder)
    colour_map = (folder / "TALAY.CMP").read_bytes()
    for name, data in (("TALAY.PAL", palette), ("TALAY.CMP", colour_map)):
        assert b"\x1a" in data and b"\r" in data, f"{name} lacks the bytes text mode changes"
    (folder / "SHORT.PAL").write_bytes(palette[:150])
    (folder / "LF.PAL").write_bytes(jasc_text(palette, "\n"))
    (folder / "CRLF.PAL").write_bytes(jasc_text(palette, "\r\n"))
    (folder / "ARCH.GOB").write_bytes(gob_bytes([("TALAY.PAL", palette), ("TALAY.CMP", colour_map),
                                                 ("README.TXT", b"kept\r\n\x1a")]))
    (folder / f"{NON_ANSI}.PAL").write_bytes(palette)
    (folder / f"{NON_ANSI}.CMP").write_bytes(colour_map)
    (folder / "OUT").mkdir()


# ---------------------------------------------------------------- running


def linux_cli(args, cwd):
    return subprocess.run([str(LINUX_CLI)] + args, cwd=cwd, capture_output=True, timeout=60)


def wine(args, cwd, timeout=120):
    """Runs a Windows program. Its output goes through files, not pipes: the
    services Wine starts beside a program inherit its handles and would keep a
    pipe open long after the program ended."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(["wine"] + args, cwd=cwd, stdout=out, stderr=err, timeout=timeout,
                              env=WINE_ENV).returncode
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(args, code, out.read(), err.read())


def text_output(data):
    """What a program printed, its line ends as Linux writes them."""
    return data.replace(b"\r\n", b"\n")


def folder_files(folder):
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}


# Each case runs in two fresh copies of the fixtures, one for each build;
# {DIR} is the copy's absolute name (Z:\... under Wine) and {FDIR} the same with
# forward slashes. The exit status, stdout, stderr and every file must match.
CASES = [
    ("copy", ["copy", "TALAY.PAL", "TALAY.CMP", "NEW.PAL", "NEW.CMP"]),
    ("copy in place (an existing pair)", ["copy", "TALAY.PAL", "TALAY.CMP", "TALAY.PAL", "TALAY.CMP"]),
    ("copy into a folder", ["copy", "TALAY.PAL", "TALAY.CMP", "OUT\\A.PAL", "OUT\\A.CMP"]),
    ("copy, drive letter names", ["copy", "{DIR}\\TALAY.PAL", "{DIR}\\TALAY.CMP", "{DIR}\\OUT\\B.PAL",
                                  "{DIR}\\OUT\\B.CMP"]),
    ("copy, forward slashes", ["copy", "{FDIR}/TALAY.PAL", "{FDIR}/TALAY.CMP", "{FDIR}/OUT/C.PAL",
                               "{FDIR}/OUT/C.CMP"]),
    ("copy, non-ANSI names", ["copy", f"{NON_ANSI}.PAL", f"{NON_ANSI}.CMP", f"{NON_ANSI}.PAL",
                              f"{NON_ANSI}-2.CMP"]),
    ("tone in place", ["tone", "TALAY.PAL", "-o", "TALAY.PAL", "--mode", "add", "--color", "5,0,10",
                       "--range", "0-255"]),
    ("tone blend", ["tone", "TALAY.PAL", "-o", "NEW.PAL", "--color", "63,20,0", "--amount", "35"]),
    ("desaturate", ["desaturate", "TALAY.PAL", "-o", "NEW.PAL", "--amount", "40"]),
    ("ramp", ["ramp", "TALAY.PAL", "-o", "NEW.PAL", "--range", "40-80", "--space", "rgb"]),
    ("ramp oklab, non-ANSI", ["ramp", f"{NON_ANSI}.PAL", "-o", f"{NON_ANSI}.PAL", "--range", "100-140"]),
    ("swap in place", ["swap", "TALAY.PAL", "TALAY.CMP", "TALAY.PAL", "TALAY.CMP", "--entries", "40,200"]),
    ("import JASC, LF", ["import", "LF.PAL", "-o", "NEW.PAL"]),
    ("import JASC, CR LF", ["import", "CRLF.PAL", "-o", "NEW.PAL"]),
    ("import PNG", ["import", "PICTURE.png", "-o", "NEW.PAL"]),
    ("export JASC", ["export", "TALAY.PAL", "-o", "NEW.jasc", "--format", "jasc"]),
    ("export GIMP", ["export", "TALAY.PAL", "-o", "NEW.gpl"]),
    ("export ACT", ["export", "TALAY.PAL", "-o", "NEW.act"]),
    ("export PNG", ["export", "TALAY.PAL", "-o", "NEW.png"]),
    ("export over a game palette", ["export", "TALAY.PAL", "-o", "TALAY.PAL", "--format", "jasc"]),
    ("render", ["render", "TALAY.PAL", "TALAY.CMP", "-o", "NEW.png", "--scale", "2"]),
    ("preview", ["preview", "TALAY.PAL", "TALAY.CMP", "PICTURE.png", "-o", "NEW.png", "--light", "12"]),
    ("preview sheet", ["preview", "TALAY.PAL", "TALAY.CMP", "PICTURE.png", "-o", "NEW.png"]),
    ("calc", ["calc", "TALAY.PAL", "-o", "NEW.CMP", "--gamma", "45", "--reverse"]),
    ("calc engine", ["calc", "TALAY.PAL", "TALAY.CMP", "-o", "TALAY.CMP", "--method", "engine"]),
    ("haze in place", ["haze", "TALAY.PAL", "TALAY.CMP", "-o", "TALAY.CMP", "--color", "10,20,30",
                       "--amount", "30"]),
    ("filter", ["filter", "TALAY.PAL", "TALAY.CMP", "-o", "NEW.CMP", "--color", "40,20,10"]),
    ("diff", ["diff", "TALAY.CMP", "OTHER.CMP"]),
    ("check", ["check", "TALAY.PAL", "TALAY.CMP"]),
    ("tail", ["tail", "TALAY.CMP", "-o", "NEW.CMP", "--preset", "quarter"]),
    ("tail from", ["tail", "OTHER.CMP", "-o", "OTHER.CMP", "--from", "TALAY.CMP"]),
    ("gob list", ["gob", "list", "ARCH.GOB"]),
    ("gob extract", ["gob", "extract", "ARCH.GOB", "-o", "OUT"]),
    ("gob put", ["gob", "put", "ARCH.GOB", "OTHER.CMP", "TALAY.PAL"]),
    ("read ARCHIVE:NAME, drive letter", ["copy", "{DIR}\\ARCH.GOB:talay.pal", "{DIR}\\ARCH.GOB:TALAY.CMP",
                                         "NEW.PAL", "NEW.CMP"]),
    ("write a pair into one archive", ["copy", "TALAY.PAL", "TALAY.CMP", "ARCH.GOB:NEW.PAL",
                                       "ARCH.GOB:NEW.CMP"]),
    ("archive pair in place", ["swap", "ARCH.GOB:TALAY.PAL", "ARCH.GOB:TALAY.CMP", "ARCH.GOB:TALAY.PAL",
                               "ARCH.GOB:TALAY.CMP", "--entries", "33,34"]),
    ("a short file is refused", ["check", "SHORT.PAL", "TALAY.CMP"]),
    ("a missing file is refused", ["copy", "NONE.PAL", "TALAY.CMP", "NEW.PAL", "NEW.CMP"]),
    ("one name for both files", ["copy", "TALAY.PAL", "TALAY.CMP", "NEW.PAL", "NEW.PAL"]),
    ("usage", ["--help"]),
    ("version", ["--version"]),
]


def expand(args, folder, on_wine):
    name = wine_path(folder) if on_wine else str(folder)
    forward = name.replace("\\", "/")
    out = []
    for arg in args:
        arg = arg.replace("{DIR}", name).replace("{FDIR}", forward)
        if not on_wine:
            arg = arg.replace("\\", "/")
        out.append(arg)
    return out


def shown(data, folder, on_wine):
    """Output with the copy's own folder name replaced, so that both builds'
    can be compared; a Windows name is shown with backslashes."""
    text = text_output(data).decode("utf-8", "replace")
    if on_wine:
        text = text.replace(wine_path(folder), "{DIR}")
    else:
        text = text.replace(str(folder), "{DIR}")
    return text


def run_case(name, args, fixtures, work, number):
    linux_dir = work / f"{number:02d}-linux"
    wine_dir = work / f"{number:02d}-wine"
    shutil.copytree(fixtures, linux_dir)
    shutil.copytree(fixtures, wine_dir)
    expected = linux_cli(expand(args, linux_dir, False), linux_dir)
    got = wine([str(STAGE / "tintory-cli.exe")] + expand(args, wine_dir, True), wine_dir)
    problems = []
    if got.returncode != expected.returncode:
        problems.append(f"exit {got.returncode}, Linux {expected.returncode}")
    for stream in ("stdout", "stderr"):
        want = shown(getattr(expected, stream), linux_dir, False)
        have = shown(getattr(got, stream), wine_dir, True)
        # A name the program shows is the system's own: backslashes on Windows.
        if have != want and have != want.replace("{DIR}/", "{DIR}\\"):
            problems.append(f"{stream} {have[:300]!r}, Linux {want[:300]!r}")
    linux_files = folder_files(linux_dir)
    wine_files = folder_files(wine_dir)
    if set(linux_files) != set(wine_files):
        problems.append(f"files {sorted(set(wine_files) ^ set(linux_files))} differ")
    for file in sorted(set(linux_files) & set(wine_files)):
        # An archive's lock file names the process that held it.
        if file.endswith(".lock"):
            continue
        if linux_files[file] != wine_files[file]:
            problems.append(f"{file} differs")
    result(f"cli {name}", not problems, "; ".join(problems))


def run_case_fold(fixtures, work):
    """Windows finds one file under names that differ only in case: a pair
    saved under two such names would hold the colour map alone."""
    folder = work / "case-fold"
    shutil.copytree(fixtures, folder)
    cases = [["copy", "TALAY.PAL", "TALAY.CMP", "out.PAL", "OUT.PAL"],
             ["copy", "TALAY.PAL", "TALAY.CMP", "talay.pal", "TALAY.PAL"],
             ["swap", "TALAY.PAL", "TALAY.CMP", "NEW.PAL", "new.pal", "--entries", "1,2"]]
    before = folder_files(folder)
    for args in cases:
        got = wine([str(STAGE / "tintory-cli.exe")] + args, folder)
        ok = got.returncode != 0 and folder_files(folder) == before
        result(f"cli case-differing names are one file: {' '.join(args)}", ok,
               f"exit {got.returncode}, {text_output(got.stderr)[:200]!r}")


# ---------------------------------------------------------------- the editor


def check_window_program():
    headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(STAGE / "tintory.exe")],
                             capture_output=True, text=True).stdout
    subsystem = re.search(r"^Subsystem\s+(\w+)", headers, re.M)
    result("editor is a window program (no console of its own)",
           subsystem is not None and int(subsystem.group(1), 16) == 2,
           subsystem.group(0) if subsystem else "no subsystem")
    cli = re.search(r"^Subsystem\s+(\w+)", subprocess.run(
        ["x86_64-w64-mingw32-objdump", "-p", str(STAGE / "tintory-cli.exe")],
        capture_output=True, text=True).stdout, re.M)
    result("tintory-cli stays a console program", cli is not None and int(cli.group(1), 16) == 3)
    for args in (["--version"], ["--help"], ["--no-such-option"]):
        expected = subprocess.run([str(LINUX_EDITOR)] + args, capture_output=True, timeout=30,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        got = wine([str(STAGE / "tintory.exe")] + args, STAGE)
        ok = (got.returncode == expected.returncode and
              program_named(got.stdout) == program_named(expected.stdout) and
              program_named(got.stderr) == program_named(expected.stderr))
        result(f"editor {' '.join(args)} answers on the console", ok,
               f"exit {got.returncode}, {got.stdout[:120]!r} {got.stderr[:120]!r}")


def program_named(data):
    """Output with the program's own path (which the usage line names) as
    "tintory"."""
    return re.sub(rb"\S*tintory(\.exe)?\b", b"tintory", text_output(data))


def xdotool(*args, timeout=30):
    """xdotool's answer; an empty one when it waited in vain."""
    try:
        return subprocess.run(["xdotool"] + list(args), capture_output=True, text=True,
                              timeout=timeout, env=WINE_ENV)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, 1, "", f"no answer in {timeout} s")


def editor_session(fixtures, work):
    """Opens a pair on the command line (with forward slashes, as a file
    chooser gives them), replaces cell (light 7, colour 100) with entry 201,
    saves with Ctrl+S and ends with Escape."""
    folder = work / "editor"
    shutil.copytree(fixtures, folder)
    colour_map = bytearray((folder / "TALAY.CMP").read_bytes())
    palette = (folder / "TALAY.PAL").read_bytes()
    light, colour, entry = 7, 100, 201
    assert colour_map[light * 256 + colour] != entry
    name = wine_path(folder).replace("\\", "/")
    editor = subprocess.Popen(["wine", str(STAGE / "tintory.exe"), f"{name}/TALAY.PAL", f"{name}/TALAY.CMP"],
                              cwd=folder, env=WINE_ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        found = xdotool("search", "--sync", "--onlyvisible", "--name", "TALAY", timeout=90)
        window = found.stdout.split()[-1] if found.stdout.split() else None
        result("editor shows its window on the pair", window is not None, found.stderr)
        if window is None:
            return
        xdotool("windowfocus", "--sync", window)
        time.sleep(1)
        # The three fields take focus in order from the first: colour, light, entry.
        # Ctrl+A is the window's Save as in every field: the text is selected
        # with the keys of the field's own.
        for value in (colour, light, entry):
            xdotool("key", "--window", window, "End", "shift+Home")
            xdotool("type", "--window", window, "--delay", "50", str(value))
            xdotool("key", "--window", window, "Tab")
        xdotool("key", "--window", window, "Return")
        time.sleep(1)
        xdotool("key", "--window", window, "ctrl+s")
        deadline = time.time() + 30
        colour_map[light * 256 + colour] = entry
        while time.time() < deadline and (folder / "TALAY.CMP").read_bytes() != bytes(colour_map):
            time.sleep(0.5)
        saved = (folder / "TALAY.CMP").read_bytes()
        result("editor replaces the cell and saves the colour map byte for byte", saved == bytes(colour_map),
               f"{len(saved)} bytes, cell {saved[light * 256 + colour]}")
        result("editor saves the palette byte for byte", (folder / "TALAY.PAL").read_bytes() == palette)
        settings = folder / "Tintory.DAT"
        stored = settings.read_bytes().decode("utf-8", "replace") if settings.exists() else ""
        result("Tintory.DAT stores the pair with backslashes",
               wine_path(folder) + "\\TALAY.PAL" in stored and "/" not in stored, repr(stored[:300]))
        xdotool("key", "--window", window, "Escape")
        editor.wait(timeout=30)
        result("editor ends on Escape after the save", editor.returncode == 0, f"exit {editor.returncode}")
    finally:
        if editor.poll() is None:
            editor.kill()
            editor.wait()


# ---------------------------------------------------------------- the installer


def installer():
    target = PREFIX / "drive_c/TintoryTest"
    shutil.rmtree(target, ignore_errors=True)
    # No blank in the folder: Wine quotes an argument that holds one, and /D
    # takes the rest of the command line as it stands.
    got = wine([str(SETUP), "/S", "/D=C:\\TintoryTest"], WINDOWS, timeout=300)
    installed = {str(p.relative_to(target)) for p in target.rglob("*") if p.is_file()} if target.exists() else set()
    shipped = {str(p.relative_to(STAGE)) for p in STAGE.rglob("*") if p.is_file()}
    result("installer installs every file of the zip and an uninstaller",
           got.returncode == 0 and installed == shipped | {"uninstall.exe"},
           f"exit {got.returncode}, {sorted(installed ^ (shipped | {'uninstall.exe'}))}")
    same = all((target / f).read_bytes() == (STAGE / f).read_bytes() for f in shipped if (target / f).exists())
    result("installed files are the zip's byte for byte", same)
    menu = PREFIX / "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tintory/Tintory.lnk"
    result("installer makes the Start-menu entry", menu.exists(), str(menu))
    for extension in (".PAL", ".CMP", ".GOB"):
        query = wine(["reg", "query", f"HKLM\\Software\\Classes\\{extension}\\OpenWithProgids"], WINDOWS)
        result(f"installer offers {extension} to Tintory", b"Tintory" + extension.encode() in query.stdout,
               text_output(query.stdout)[:200])
    version = wine([str(target / "tintory-cli.exe"), "--version"], WINDOWS)
    result("installed tintory-cli runs", version.returncode == 0 and VERSION.encode() in version.stdout,
           version.stdout[:100])
    # The uninstaller runs on from a copy of itself, so that it can remove its
    # own file: its end is seen as the folder going.
    got = wine([str(target / "uninstall.exe"), "/S"], WINDOWS, timeout=300)
    deadline = time.time() + 120
    while target.exists() and time.time() < deadline:
        time.sleep(0.5)
    left = [str(p) for p in target.rglob("*")] if target.exists() else []
    result("uninstaller removes every file and the folder", got.returncode == 0 and not target.exists(), str(left))
    result("uninstaller removes the Start-menu entry", not menu.parent.exists())
    query = wine(["reg", "query", "HKLM\\Software\\Classes\\Tintory.PAL"], WINDOWS)
    result("uninstaller removes the file types", query.returncode != 0)
    query = wine(["reg", "query", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tintory"],
                 WINDOWS)
    result("uninstaller removes its entry in the programs list", query.returncode != 0)


# ---------------------------------------------------------------- main


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as lines:
        number = lines.readline().strip()
    if not number:
        raise SystemExit("windows-test: Xvfb did not start")
    return xvfb, f":{number}"


def main():
    global WINE_ENV
    for needed in (LINUX_CLI, LINUX_EDITOR, STAGE / "tintory-cli.exe", SETUP):
        if not needed.exists():
            raise SystemExit(f"windows-test: {needed} is missing: run make windows and make build first")
    started = time.time()
    xvfb, display = start_display()
    WINE_ENV = dict(os.environ, WINEPREFIX=str(PREFIX), WINEARCH="win64", WINEDEBUG="-all",
                    WINEDLLOVERRIDES="mscoree=;mshtml=", DISPLAY=display, LC_ALL="C.UTF-8")
    WINE_ENV.pop("WAYLAND_DISPLAY", None)
    work = Path(tempfile.mkdtemp(prefix="tintory-windows-test-"))
    try:
        # One wineserver, and Wine's services, for every run below instead of
        # one each; the first run makes the prefix.
        PREFIX.mkdir(parents=True, exist_ok=True)
        subprocess.run(["wineserver", "-p"], env=WINE_ENV, timeout=60)
        subprocess.run(["wineboot", "--init"], env=WINE_ENV, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)
        fixtures = work / "fixtures"
        make_fixtures(fixtures)
        sections = [lambda number=number, name=name, args=args: run_case(name, args, fixtures, work, number)
                    for number, (name, args) in enumerate(CASES)]
        sections += [lambda: run_case_fold(fixtures, work), check_window_program,
                     lambda: editor_session(fixtures, work), installer]
        for section in sections:
            try:
                section()
            except subprocess.TimeoutExpired as error:  # a program that hangs fails its part only
                result("a program ended in time", False, str(error))
    finally:
        subprocess.run(["wineserver", "-k"], env=WINE_ENV, timeout=60)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed ({time.time() - started:.0f} s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
