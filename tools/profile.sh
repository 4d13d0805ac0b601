#!/bin/bash
# Usage: tools/profile.sh BUILD_DIR [POSITION] [same]
# The cost of one bunseki() as callgrind counts it: instructions, simulated D1
# misses and branch mispredicts per call, in all and per function (exclusive).
# POSITION is the benchmark argument (default 7, the 19-line middle game).
# Counts are nearly deterministic, unlike the wall clock of a shared machine;
# with few calls the averages move by about 1 %, so compare on several
# positions before keeping a change.
set -e
command -v valgrind >/dev/null || { echo "profile.sh needs valgrind (apt-get install valgrind)" >&2; exit 1; }
B=${1:?build dir}; A=${2:-7}; MODE=${3:-sakiyomi}
OUT=$(mktemp /tmp/cg.XXXXXX)
cd "$B"
# Default: the look-ahead pattern (a trial stone on, then off; every run sees a
# board the previous run did not).  Third argument "same": one board repeated.
BM=BM_bunseki
if [ "$MODE" = sakiyomi ] && ./bench/igo_bench --benchmark_list_tests | grep -q BM_bunseki_sakiyomi; then
  BM=BM_bunseki_sakiyomi
fi
echo "benchmark: $BM/$A"
valgrind --tool=callgrind --cache-sim=yes --branch-sim=yes --toggle-collect='bunseki()' \
  --callgrind-out-file="$OUT" ./bench/igo_bench --benchmark_filter="$BM/$A\$" \
  --benchmark_min_time=0.05 >/dev/null 2>&1
python3 - "$OUT" <<'PY'
import sys,re,subprocess
f=sys.argv[1]
txt=open(f).read()
# number of calls of bunseki()
calls=0
cur_cfn=None
names={}
for line in txt.splitlines():
    m=re.match(r'^(c?fn)=\((\d+)\)(?: (.*))?$',line)
    if m:
        if m.group(3): names[m.group(2)]=m.group(3)
        nm=names.get(m.group(2),'')
        if m.group(1)=='cfn': cur_cfn=nm
        continue
    m=re.match(r'^calls=(\d+)',line)
    if m and cur_cfn=='bunseki()': calls+=int(m.group(1))
out=subprocess.run(['callgrind_annotate','--show=Ir,D1mr,D1mw,Bcm',f],capture_output=True,text=True).stdout
print(f"bunseki calls: {calls}")
rows=[]
tot=None
for l in out.splitlines():
    m=re.match(r'^\s*([\d,]+)\s+\([^)]*\)\s+([\d,.]+|\.)\s*(?:\([^)]*\))?\s+([\d,.]+|\.)\s*(?:\([^)]*\))?\s+([\d,.]+|\.)\s*(?:\([^)]*\))?\s+(.*)$',l)
    if not m: continue
    v=[0 if x=='.' else int(x.replace(',','')) for x in m.groups()[:4]]
    name=m.group(5)
    if 'PROGRAM TOTALS' in name: tot=v; continue
    rows.append((v,name))
c=max(calls,1)
if tot: print(f"per bunseki: Ir {tot[0]//c}  D1miss {(tot[1]+tot[2])//c}  Bmispred {tot[3]//c}")
for v,name in rows[:25]:
    name=re.sub(r'\s*\[.*\]$','',name)
    print(f"{v[0]//c:>9} {(v[1]+v[2])//c:>6} {v[3]//c:>6}  {name}")
PY
rm -f "$OUT"
