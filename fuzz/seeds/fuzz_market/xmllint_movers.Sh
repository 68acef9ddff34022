<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN" "http://www.w3.org/TR/REC-html40/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
<title>Market movers</title>
</head>
<body>
<table border="1">
<tr>
<th>Rank</th>
<th>Company</th>
<th>Symbol</th>
<th>Figures</th>
<th>P/E<br>Ratio</th>
</tr>
<tr><td colspan="9" bgcolor="#FFFFFF"><img src="/images/trans.gif" widtd="1" height="1"></td></tr>
<tr>
<td>1</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=KUR">Ivory Foods Inc.</a></td></tr></table></td>
<td>KUR</td>
<td>81.36</td>
<td>+3.32</td>
<td>83.04</td>
<td>80.93</td>
<td>+32.27%</td>
<td>7.79</td>
</tr>
<tr>
<td>2</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=ZBT">Delta Media Inc.</a></td></tr></table></td>
<td>ZBT</td>
<td>166.28</td>
<td>+1.09</td>
<td>171.26</td>
<td>165.98</td>
<td>+0.92%</td>
<td>19.37</td>
</tr>
<tr>
<td>3</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=YDW">Beacon Energy Inc.</a></td></tr></table></td>
<td>YDW</td>
<td>63.01</td>
<td>+5.02</td>
<td>63.86</td>
<td>62.27</td>
<td>+36.24%</td>
<td>56.17</td>
</tr>
<tr>
<td>4</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=MMA">Delta Systems Inc.</a></td></tr></table></td>
<td>MMA</td>
<td>26.29</td>
<td>+5.52</td>
<td>27.52</td>
<td>25.86</td>
<td>+39.31%</td>
<td>3.13</td>
</tr>
<tr>
<td>5</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=OBH">Ember Retail Inc.</a></td></tr></table></td>
<td>OBH</td>
<td>183.61</td>
<td>+8.33</td>
<td>184.94</td>
<td>183.19</td>
<td>-6.37%</td>
<td>34.52</td>
</tr>
<tr>
<td>6</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=VTT">Beacon Materials Inc.</a></td></tr></table></td>
<td>VTT</td>
<td>164.29</td>
<td>+4.76</td>
<td>168.26</td>
<td>163.61</td>
<td>-38.80%</td>
<td>21.93</td>
</tr>
<tr>
<td>7</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=BTCK">Nova Foods Inc.</a></td></tr></table></td>
<td>BTCK</td>
<td>166.03</td>
<td>+7.21</td>
<td>166.85</td>
<td>165.14</td>
<td>-15.38%</td>
<td>12.36</td>
</tr>
<tr>
<td>8</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=XSHT">Juniper Retail Inc.</a></td></tr></table></td>
<td>XSHT</td>
<td>89.89</td>
<td>+1.31</td>
<td>91.79</td>
<td>89.21</td>
<td>-15.04%</td>
<td>54.76</td>
</tr>
<tr>
<td>9</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=ZZFD">Lumen Pharma Inc.</a></td></tr></table></td>
<td>ZZFD</td>
<td>90.15</td>
<td>+6.22</td>
<td>92.92</td>
<td>89.67</td>
<td>-13.35%</td>
<td>33.12</td>
</tr>
<tr>
<td>10</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=DIU">Granite Retail Inc.</a></td></tr></table></td>
<td>DIU</td>
<td>24.28</td>
<td>+2.32</td>
<td>25.28</td>
<td>23.57</td>
<td>+31.73%</td>
<td>44.22</td>
</tr>
<tr>
<td>11</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=QPM">Cedar Networks Inc.</a></td></tr></table></td>
<td>QPM</td>
<td>82.03</td>
<td>+6.95</td>
<td>84.88</td>
<td>81.81</td>
<td>-17.48%</td>
<td>15.51</td>
</tr>
<tr>
<td>12</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=YVQ">Falcon Networks Inc.</a></td></tr></table></td>
<td>YVQ</td>
<td>197.37</td>
<td>+5.97</td>
<td>197.61</td>
<td>196.41</td>
<td>-20.15%</td>
<td>48.73</td>
</tr>
<tr>
<td>13</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=PEK">Falcon Labs Inc.</a></td></tr></table></td>
<td>PEK</td>
<td>26.18</td>
<td>+5.88</td>
<td>30.04</td>
<td>25.46</td>
<td>-8.44%</td>
<td>48.77</td>
</tr>
<tr>
<td>14</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=LUUY">Beacon Systems Inc.</a></td></tr></table></td>
<td>LUUY</td>
<td>156.31</td>
<td>+8.43</td>
<td>158.93</td>
<td>155.75</td>
<td>-25.93%</td>
<td>39.18</td>
</tr>
<tr>
<td>15</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=NJT">Beacon Labs Inc.</a></td></tr></table></td>
<td>NJT</td>
<td>194.10</td>
<td>+4.95</td>
<td>194.73</td>
<td>193.47</td>
<td>-47.84%</td>
<td>58.40</td>
</tr>
<tr>
<td>16</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=GBDY">Beacon Networks Inc.</a></td></tr></table></td>
<td>GBDY</td>
<td>32.91</td>
<td>+5.48</td>
<td>34.04</td>
<td>32.55</td>
<td>+48.28%</td>
<td>3.98</td>
</tr>
<tr>
<td>17</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=BVBA">Alpine Media Inc.</a></td></tr></table></td>
<td>BVBA</td>
<td>86.50</td>
<td>+8.62</td>
<td>86.86</td>
<td>85.88</td>
<td>-17.14%</td>
<td>18.98</td>
</tr>
<tr>
<td>18</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=UUCC">Ember Foods Inc.</a></td></tr></table></td>
<td>UUCC</td>
<td>161.56</td>
<td>+5.77</td>
<td>163.02</td>
<td>160.99</td>
<td>-3.85%</td>
<td>23.72</td>
</tr>
<tr>
<td>19</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=VTOK">Alpine Motors Inc.</a></td></tr></table></td>
<td>VTOK</td>
<td>95.06</td>
<td>+2.28</td>
<td>99.50</td>
<td>94.63</td>
<td>+0.04%</td>
<td>11.94</td>
</tr>
<tr>
<td>20</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=HVF">Beacon Pharma Inc.</a></td></tr></table></td>
<td>HVF</td>
<td>66.20</td>
<td>+2.69</td>
<td>68.73</td>
<td>65.56</td>
<td>-30.46%</td>
<td>51.41</td>
</tr>
<tr>
<td>21</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=CNKO">Alpine Networks Inc.</a></td></tr></table></td>
<td>CNKO</td>
<td>91.02</td>
<td>+1.21</td>
<td>92.53</td>
<td>90.88</td>
<td>-17.91%</td>
<td>23.92</td>
</tr>
<tr>
<td>22</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=TAPZ">Juniper Materials Inc.</a></td></tr></table></td>
<td>TAPZ</td>
<td>108.13</td>
<td>+1.08</td>
<td>110.21</td>
<td>107.19</td>
<td>-30.18%</td>
<td>29.88</td>
</tr>
<tr>
<td>23</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=OHDA">Beacon Pharma Inc.</a></td></tr></table></td>
<td>OHDA</td>
<td>136.90</td>
<td>+1.07</td>
<td>139.07</td>
<td>135.95</td>
<td>+15.56%</td>
<td>8.46</td>
</tr>
<tr>
<td>24</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=LXYU">Beacon Motors Inc.</a></td></tr></table></td>
<td>LXYU</td>
<td>84.55</td>
<td>+7.50</td>
<td>85.83</td>
<td>84.06</td>
<td>-0.41%</td>
<td>32.59</td>
</tr>
<tr>
<td>25</td>
<td><table cellpadding="0" cellspacing="0" border="0"><tr><td><a href="http://127.0.0.1:33079/q?s=YDP">Harbor Media Inc.</a></td></tr></table></td>
<td>YDP</td>
<td>65.34</td>
<td>+1.65</td>
<td>66.46</td>
<td>64.58</td>
<td>-20.97%</td>
<td>15.80</td>
</tr>
<tr><td>&nbsp;</td></tr>
<tr><td>&nbsp;</td></tr>
</table>
<p>Show next 25</p>
</body>
</html>
