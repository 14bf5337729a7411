# Independent reference for the numeric exercises' tests: reads problems from
# stdin, answers each on one line of stdout.
#   solve n a11 .. ann b1 .. bn  -> x1 .. xn       (numpy.linalg.solve, double)
#   fit N m x(1,1) .. x(m,N) y1 .. yN -> a0 b1 .. bm (least squares on logarithms)
import sys

import numpy as np

for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    nums = [float(w) for w in words[1:]]
    if words[0] == "solve":
        n = int(nums[0])
        a = np.array(nums[1 : 1 + n * n]).reshape(n, n)
        b = np.array(nums[1 + n * n : 1 + n * n + n])
        x = np.linalg.solve(a, b)
    else:
        N, m = int(nums[0]), int(nums[1])
        x = np.array(nums[2 : 2 + m * N]).reshape(m, N)
        y = np.array(nums[2 + m * N : 2 + m * N + N])
        design = np.column_stack([np.ones(N)] + [np.log(x[i]) for i in range(m)])
        x = np.linalg.lstsq(design, np.log(y), rcond=None)[0]
    print(" ".join(repr(float(v)) for v in x))
