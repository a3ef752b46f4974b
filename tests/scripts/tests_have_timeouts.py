#!/usr/bin/env python3
"""Fails unless every test of a build tree has a time limit of its own:
without one ctest waits forever for a test that hangs.
Usage: tests_have_timeouts.py CTEST BUILD_DIR"""
import json
import subprocess
import sys

ctest, build = sys.argv[1:3]
listed = subprocess.run([ctest, '--test-dir', build, '--show-only=json-v1'], capture_output=True, text=True)
if listed.returncode != 0:
    sys.exit(f'ctest could not list the tests of {build}: {listed.stderr.strip()}')
tests = json.loads(listed.stdout).get('tests', [])
if len(tests) < 2:
    sys.exit(f'ctest listed {len(tests)} tests in {build}; the test programs are not built')
without = []
for test in tests:
    # A test program not built yet stands in as one test that fails at once.
    if test['name'].endswith('_NOT_BUILT'):
        continue
    limits = [p['value'] for p in test.get('properties', []) if p['name'] == 'TIMEOUT']
    if not limits or float(limits[0]) <= 0:
        without.append(test['name'])
if without:
    sys.exit(f'{len(without)} of {len(tests)} tests have no time limit:\n  ' + '\n  '.join(without))
print(f'all {len(tests)} tests have a time limit')
