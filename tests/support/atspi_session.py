"""What every real-window test shares around its window.

The test runs twice: outside, it starts a D-Bus session of its own (so the
program and the AT-SPI registry are apart from any desktop's) and runs its
own script again inside it with ``--in-session SCRATCH ARGS...``; inside, it
drives the program and writes what it found to SCRATCH/report.txt, which the
outside prints, with the session's log when the test failed.
"""
import os
import signal
import subprocess
import sys
import tempfile


def end_group(process):
    """Ends a process and everything it started in its session."""
    for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            continue
    process.poll()


def stop(process):
    """Ends the program under test, by force when it does not end itself."""
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run_outside(script, args, prefix, seconds, env_extra=None):
    """Runs script inside a session of its own; its exit status."""
    if not os.environ.get("DISPLAY"):
        print("FAIL: no X display; run the test under xvfb-run")
        return 1
    with tempfile.TemporaryDirectory(prefix=prefix) as scratch:
        log_path = os.path.join(scratch, "session.log")
        env = {k: v for k, v in os.environ.items() if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_CACHE_HOME=os.path.join(scratch, "cache"), XDG_DATA_HOME=os.path.join(scratch, "data"))
        env.update(env_extra or {})
        with open(log_path, "w") as log:
            session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(script), "--in-session", scratch, *args],
                env=env, stdout=log, stderr=log, start_new_session=True)
            try:
                code = session.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                print(f"FAIL: the session did not finish within {seconds} s")
                code = 1
            finally:
                end_group(session)
        report_path = os.path.join(scratch, "report.txt")
        if os.path.exists(report_path):
            with open(report_path) as report:
                print(report.read(), end="")
        if code != 0:
            with open(log_path) as log:
                print("--- session log ---")
                print(log.read())
    return code


def write_report(scratch, failures, program_log, done, figures=()):
    """Writes what the session found, for the outside to print; its exit status.

    The daemons of the session write to the standard output they inherit,
    so the outcome goes to a file of its own: the failures and the figures
    measured, then on failure the program's log, otherwise the line done
    saying what was shown."""
    with open(os.path.join(scratch, "report.txt"), "w") as report:
        for failure in failures:
            print("FAIL:", failure, file=report)
        for figure in figures:
            print(figure, file=report)
        if failures:
            with open(program_log) as log:
                print("--- program log ---", file=report)
                print(log.read(), file=report)
            return 1
        print(done, file=report)
    return 0
