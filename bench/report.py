"""Measures the game beside a bare window and prints the figures, with their targets, as a Markdown table."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAMS = Path(sys.argv[1])


def start(program, *arguments):
    return subprocess.Popen([PROGRAMS / program, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def ask(process, line):
    process.stdin.write(line)
    process.stdin.flush()
    return process.stdout.readline()


def benchmarks(program, pattern):
    """The counters of the benchmarks that match, by name. Each call is a process of its own."""
    command = [PROGRAMS / program, f"--benchmark_filter={pattern}", "--benchmark_format=json"]
    runs = json.loads(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)["benchmarks"]
    for run in runs:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run['error_message']}")
    return {run["name"].split("/iterations")[0].removesuffix("/real_time"): run for run in runs}


def game_benchmark(name):
    return benchmarks("quillmere-bench", name)[name]


def first_line_ms(program, *arguments, prompt=""):
    """The median time from starting a program to its first line."""
    samples = []
    for _ in range(15):
        began = time.perf_counter()
        with start(program, *arguments) as process:
            ask(process, prompt)
            samples.append((time.perf_counter() - began) * 1000)
    return statistics.median(samples)


def bare_window():
    with start("quillmere-bare-window") as process:
        process.stdout.readline()  # cleared
        process.stdout.readline()  # first frame
        peak_kib = int(Path(f"/proc/{process.pid}/status").read_text().split("VmHWM:")[1].split()[0])
        return peak_kib * 1024 / 1e6, float(ask(process, "\n"))


def hidden_cpu_percent(seconds=10):
    def cpu_seconds(pid):
        fields = Path(f"/proc/{pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    with tempfile.TemporaryDirectory() as data, start("quillmere", "--data", data) as game:
        subprocess.run("xdotool search --sync --onlyvisible --name ^Quillmere$ sleep 2 windowunmap sleep 1".split(), check=True)
        before = cpu_seconds(game.pid)
        time.sleep(seconds)
        used = cpu_seconds(game.pid) - before
        game.terminate()
    return used / seconds * 100


def row(what, figure, target, met):
    print(f"| {what} | {figure} | {target} | {'yes' if met else '**no**'} |", flush=True)


def report_game():
    bare_ms = first_line_ms("quillmere-bare-window")
    with tempfile.TemporaryDirectory() as data:
        game_ms = first_line_ms("quillmere-drive", "--data", data, prompt="draw\n")
    row("Start to the first menu frame", f"{game_ms:.0f} ms, {game_ms / bare_ms:.1f} × the bare window's {bare_ms:.0f} ms",
        "3 ×", game_ms <= 3 * bare_ms)
    change_ms = game_benchmark("SceneChange")["slowestMs"]
    row("Slowest of 40 changes of scene", f"{change_ms:.1f} ms", "50 ms", change_ms <= 50)

    bare_mb, layer_ms = bare_window()
    busy = game_benchmark("BusiestScene")
    row("Busiest scene: game logic, p99", f"{busy['logicP99Ms']:.2f} ms", "0.5 ms", busy["logicP99Ms"] <= 0.5)
    row("Busiest scene: draw calls", f"{busy['drawCalls']:.0f}", "30", busy["drawCalls"] <= 30)
    layers = busy["frameP50Ms"] / layer_ms
    row("Busiest scene: a whole frame, median", f"{busy['frameP50Ms']:.1f} ms, {layers:.1f} × one layer's {layer_ms:.1f} ms",
        "6 ×", layers <= 6)
    extra_mb = busy["peakMegabytes"] - bare_mb
    row("Peak memory", f"{extra_mb:.0f} MB above the bare window's {bare_mb:.0f} MB", "60 MB", extra_mb <= 60)

    speed = game_benchmark("PlayWithoutDrawing")["timesRealTime"]
    row("Play without drawing", f"{speed:.0f} × real time", "100 ×", speed >= 100)
    cpu = hidden_cpu_percent()
    row("Minimised", f"{cpu:.1f} % of one core", "1 %", cpu <= 1)


def report_engine():
    calls = game_benchmark("ThousandSprites")["drawCalls"]
    row("1,000 sprites of one atlas", f"{calls:.0f} draw call", "1", calls == 1)
    still = game_benchmark("StillFrame")
    row("180 frames in which nothing changes", f"{still['layouts']:.0f} layouts, {still['allocations']:.0f} allocations",
        "none", still["layouts"] + still["allocations"] == 0)


def report_server():
    runs = benchmarks("quillmere-server-bench", "Server")
    for call, what in [("Submit", "submitting"), ("Top50", "the top 50"), ("OwnRank", "one's own rank")]:
        small, large = (runs[f"Server/{call}/{players}"] for players in (1000, 1000000))
        kept = large["items_per_second"] / small["items_per_second"]
        row(f"Server, {what}, 1,000,000 players",
            f"{large['items_per_second']:.0f}/s, {kept:.0%} of the rate with 1,000; "
            f"p99 {large['p99Ms']:.1f} ms, slowest {large['maxMs']:.0f} ms",
            "50%; 20 ms", kept >= 0.5 and large["p99Ms"] < 20)


print("| what | measured | target | met |\n|---|---|---|---|")
report_game()
report_engine()
report_server()
