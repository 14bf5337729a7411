#!/usr/bin/env python3
# Independent figures for the voradex tests, from scipy and statsmodels.
#   tables: the upper 5 % points of F and the two-sided 5 % points of t
#   ols:    reads data sets, each "n N", N rows "y x1..xn", "band x...",
#           "t t_table" and "end"; prints for each "set i", the least-squares
#           fit and the mean-response band at each x
# Exits with 77 when scipy or statsmodels is missing.
import sys
try:
    import numpy as np
    import scipy.stats as st
    import statsmodels.api as sm
except ImportError:
    sys.exit(77)

def tables():
    for df2 in range(1, 9):
        for df1 in range(1, 9):
            print("F", df1, df2, repr(float(st.f.ppf(0.95, df1, df2))))
    for df in range(1, 9):
        print("T", df, repr(float(st.t.ppf(0.975, df))))

def ols():
    block = []
    count = 0
    for line in sys.stdin:
        words = line.split()
        if words == ["end"]:
            print("set", count)
            fit(block)
            block, count = [], count + 1
        elif words:
            block.append(words)

def fit(lines):
    n, N = int(lines[0][0]), int(lines[0][1])
    data = np.array([[float(v) for v in row] for row in lines[1:1 + N]])
    band = [float(v) for v in lines[1 + N][1:]]
    t_table = float(lines[2 + N][1])
    y, X = data[:, 0], sm.add_constant(data[:, 1:n + 1], has_constant='add')
    res = sm.OLS(y, X).fit()
    def out(name, values):
        print(name, " ".join(repr(float(v)) for v in np.atleast_1d(values)))
    out("params", res.params)
    out("ess", res.ess)
    out("ssr", res.ssr)
    out("fvalue", res.fvalue)
    out("rsquared", res.rsquared)
    out("mse_resid", res.mse_resid)
    out("tvalues", np.abs(res.tvalues))
    if n == 1 and band:
        ex = sm.add_constant(np.array(band), has_constant='add')
        out("band", res.get_prediction(ex).se_mean * t_table)

{"tables": tables, "ols": ols}[sys.argv[1]]()
