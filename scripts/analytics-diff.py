#!/usr/bin/env python3
"""Compares two analytics.jsonl files event by event, less what differs from run to run.

Usage: scripts/analytics-diff.py BEFORE AFTER   (each a file or a data directory)

The time and the session id of every line, and property values that are random ids (the user
id, an auction id: runs of hex digits or a UUID), are masked; everything else, the order of the
events included, must match. Prints a unified diff and exits 1 on a difference, 0 otherwise.
"""
import difflib
import json
import os
import re
import sys

RANDOM_ID = re.compile(r"^([0-9a-fA-F]{16,}|[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12})$")
RANDOM_KEYS = {"user_id", "auctionId"}


def normalised(path):
    if os.path.isdir(path):
        path = os.path.join(path, "analytics.jsonl")
    lines = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            raw = raw.strip()
            if not raw:
                continue
            try:
                event = json.loads(raw)
            except json.JSONDecodeError as e:
                sys.exit(f"{path}:{n}: not JSON: {e}")
            event.pop("time", None)
            event.pop("session_id", None)
            props = event.get("properties") or {}
            for key, value in props.items():
                if key in RANDOM_KEYS or (isinstance(value, str) and RANDOM_ID.match(value)):
                    props[key] = "<id>"
            lines.append(json.dumps(event, sort_keys=True))
    return path, lines


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before_path, before = normalised(sys.argv[1])
    after_path, after = normalised(sys.argv[2])
    diff = list(difflib.unified_diff(before, after, before_path, after_path, lineterm="", n=2))
    if diff:
        print("\n".join(diff))
        return 1
    print(f"identical: {len(before)} events")
    return 0


if __name__ == "__main__":
    sys.exit(main())
