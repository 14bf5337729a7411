#!/usr/bin/env python3
# Independent reference for the decision report goldens: the solver's formulas
# in IEEE single precision (struct round trips) and C's printf formats.
# Writes report_ocen{0..3}.txt (UTF-8) for task B with three labels.
import struct, os

def f32(x): return struct.unpack('f', struct.pack('f', x))[0]

vals = [[[9,3,2],[6,3,9],[3,2,1]], [[2,7,8],[1,9,8],[1,6,5]], [[2,1,9],[7,4,2],[3,7,9]]]
prefs = {(0,1):1.0, (0,2):0.5, (1,2):0.0}
napr = [1, 0, 1]; kv = [2.0, 1.0, 4.0]; ver = [f32(0.5), f32(0.3), f32(0.2)]
alt_lab = ['', 'Второй', '']; krit_lab = ['Цена', 'Вес', '']; usl_lab = ['', '', '']
n = m = u = 3

def report(ocen):
    L = [[0.0]*n for _ in range(n)]
    for (i, j), p in prefs.items():
        L[i][j] = f32(p); L[j][i] = f32(abs(L[i][j] - 1))
    C = []
    for i in range(n):
        c = 0.0
        for j in range(n): c = f32(c + L[i][j])
        C.append(c)
    T = sum(C)
    V1 = [f32(c / T) for c in C]
    V2 = []; W = []; P = []; E = []; Q = [[0.0]*u for _ in range(m)]
    for c in range(u):
        K = []; R = []
        for j in range(n):
            K.append(f32(sum(float(v) for v in vals[c][j]) / m))
            R.append(f32(sum(abs(v - K[j]) for v in vals[c][j]) / (m * K[j])))
        sr = sum(R)
        v2 = [f32(r / sr) for r in R]
        w = [f32(f32(0.5) * V1[j] + f32(0.5) * v2[j]) for j in range(n)]
        p = [[f32(vals[c][j][l] / kv[j]) for l in range(m)] for j in range(n)]
        e = [[f32(p[j][l] * w[j]) for l in range(m)] for j in range(n)]
        for l in range(m):
            Q[l][c] = f32(sum(e[j][l] if napr[j] else -e[j][l] for j in range(n)))
        V2.append(v2); W.append(w); P.append(p); E.append(e)
    Z = []
    for l in range(m):
        q = Q[l]
        if ocen == 0:
            z = 0.0
            for c in range(u): z = f32(z + q[c] * ver[c])
        elif ocen == 1:
            s = 0.0
            for c in range(u): s = f32(s + q[c])
            z = f32(s / u)
        elif ocen == 2: z = min(q)
        else: z = f32(f32(0.5) * min(q) + f32(0.5) * max(q))
        Z.append(z)
    zr = 0
    for l in range(1, m):
        if Z[l] > Z[zr]: zr = l
    part = lambda s: ' - ' + s if s else ''
    out = ['ИСХОДНЫЕ ДАННЫЕ', '', 'Альтернативы:', '']
    out += [' A%i%s' % (i + 1, part(alt_lab[i])) for i in range(m)]
    out += ['', 'Критерии:', '']
    out += [' K%i%s; кванта - % .2f; %s' % (j + 1, part(krit_lab[j]), kv[j], 'max' if napr[j] else 'min') for j in range(n)]
    out += ['', 'Матрица бинарных предпочтений ЛПР:', '', '      K1' + ''.join('  K%i' % i for i in range(2, n + 1))]
    out += [' K%i ' % (k + 1) + ''.join(' %3.1f' % L[k][i] for i in range(n)) for k in range(n)]
    out += ['', 'Условия:', '']
    out += [' U%i%s%s' % (c + 1, part(usl_lab[c]), ('; P%i = % .3f' % (c + 1, ver[c])) if ocen == 0 and u > 1 else '') for c in range(u)]
    out += ['', 'Оценки альтернатив по критериям', '']
    sh = '        S1' + ''.join('      S%i' % i for i in range(2, m + 1))
    def mat(a):
        return [' K%i ' % (k + 1) + ''.join('% 8.3f' % a[k][l] for l in range(m)) for k in range(n)]
    for c in range(u):
        out += ['' if u == 1 else 'для варианта внешних условий U%i:' % (c + 1), '', sh]
        out += mat([[float(v) for v in row] for row in vals[c]]) + ['']
    out += ['', 'РЕШЕНИЕ ЗАДАЧИ', '', 'Веса критериев, исходя из системы предпочтений ЛПР:', '']
    out += [' V1%i = % .3f' % (j + 1, V1[j]) for j in range(n)] + ['']
    for c in range(u):
        out += ['Расчет комплексных оценок для варианта внешних условий U%i:' % (c + 1), '']
        out += ['Веса критериев, исходя из разброса их значений:', '']
        out += [' V2%i = % .3f' % (j + 1, V2[c][j]) for j in range(n)] + ['']
        out += ['Усредненные веса критериев:', '']
        out += [' W%i = % .3f' % (j + 1, W[c][j]) for j in range(n)] + ['']
        out += ['Матрица безразмерных оценок альтернатив:', '', sh] + mat(P[c]) + ['']
        out += ['Матрица взвешенных оценок альтернатив:', '', sh] + mat(E[c]) + ['']
        out += ['Обобщенные скалярные оценки альтернатив:', '']
        out += [' Q%i = % .3f' % (l + 1, Q[l][c]) for l in range(m)] + ['']
    out += ['', '']
    out += ['Расчет комплексных оценок в диапазоне условий:', '', 'Обобщенные скалярные оценки в диапазоне условий:', '']
    out += ['       U1' + ''.join('     U%i' % c for c in range(2, u + 1))]
    out += [' S%i ' % (l + 1) + ''.join('% 7.3f' % Q[l][c] for c in range(u)) for l in range(m)]
    out += ['', ['Вероятности внешних условий известны:', 'Критерий Лапласа:', 'Критерий Вальда:', 'Критерий Гурвица:'][ocen], '']
    out += ['Средние обобщенные скалярные оценки:', '']
    out += [' Z%i = % .3f' % (l + 1, Z[l]) for l in range(m)]
    out += ['', '', 'Рациональное решение:', '', '  Альтернатива A%i (Zrat = %.3f)' % (zr + 1, Z[zr])]
    return out

here = os.path.dirname(os.path.abspath(__file__))
for ocen in range(4):
    with open(os.path.join(here, 'report_ocen%d.txt' % ocen), 'w', encoding='utf-8') as f:
        f.write('\n'.join(report(ocen)) + '\n')
